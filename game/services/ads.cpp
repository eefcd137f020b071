/*
 * Carries a request for a rewarded video to the service and brings the outcome back as a queued
 * action. PlayAd stores a success action and a fallback, then starts the video. The reward event
 * only raises a flag; the close event reads it, queues one of the two actions, and Update runs the
 * queue. The queue and the flag are static and outlast a gateway, while the two pending actions
 * belong to one gateway and go with it.
 */
#include "game/services/ads.h"

#include <utility>

#include "engine/log.h"
#include "engine/settings.h"

namespace {
// Defaults of the build settings: an application id and a placement id are a lower-case letter and 13
// hexadecimal digits. The key (32 hexadecimal digits) is a secret: it lives only in the settings file.
const std::string kDefaultAppId = "s0d5e7a1c3b9f2";
const std::string kDefaultPlacement = "p4e2a9c0d7b1f6";
const char* kNotReady = "广告加载中, 请稍后再试";

// Service events reach the gateway of the running scene, if there is one.
template <class... A>
auto ToGateway(void (Ads::*handler)(A...)) {
    // The instance is looked up at each event instead of being captured, so a service that
    // outlives the gateway holds no dangling pointer to it.
    return [handler](A... args) {
        if (Ads::instance) (Ads::instance->*handler)(args...);
    };
}
}  // namespace

Ads::Ads()
    : appID(Settings::GetString("ads.appId", kDefaultAppId)),
      appKey(Settings::GetString("ads.appKey", "")),
      placement(Settings::GetString("ads.placement", kDefaultPlacement)) {}

std::deque<Ads::Action>& Ads::callbacks() {
    static std::deque<Action> queue;
    return queue;
}

void Ads::Awake() {
    Debug::Log("广告执行了么！！！！！！");
    // Set before the service is initialised, because a load event can fire during registration and
    // would be dropped without an instance.
    instance = this;
    InitializeAds();
}

void Ads::OnDestroy() {
    // If another gateway has already taken over, its pointer must survive the destruction of this
    // one.
    if (instance == this) instance = nullptr;
}

void Ads::InitializeAds() {
    if (!service) {
        Debug::LogWarning("Ads: no advertising service in this scene, videos are never ready");
        return;
    }
    service->setDebugLogging(true);
    service->requestUserLocation(std::make_shared<GetLocationListener>(service));
    service->initialize(appID, appKey);
    addAutoLoadAdPlacementID();
}

void Ads::addAutoLoadAdPlacementID() {
    service->subscribeAutoRewardedVideoEvents(AdVideoEvents{
        ToGateway(&Ads::onAdLoad),
        ToGateway(&Ads::onAdLoadFail),
        ToGateway(&Ads::onAdVideoStartEvent),
        ToGateway(&Ads::onAdVideoEndEvent),
        ToGateway(&Ads::onAdVideoPlayFail),
        ToGateway(&Ads::onAdClick),
        ToGateway(&Ads::onReward),
        ToGateway(&Ads::onAdVideoClosedEvent),
    });
    // Comes after the subscription: in scripted modes the local service loads at once, and its
    // first event would otherwise find no handler.
    service->registerAutoLoadPlacements({placement});
}

bool Ads::IsReady() const { return service && service->isReady(placement); }

bool Ads::Ready() { return instance && instance->IsReady(); }

// Uses the service unchecked, so IsReady must have returned true, as PlayAd ensures. The action is
// stored before the show because a play failure can be reported from inside that call.
void Ads::showAutoAd(Action action) {
    callBack = std::move(action);
    service->showAutoVideo(placement);
}

void Ads::DoCallback(Action action) { callbacks().push_back(std::move(action)); }

void Ads::PlayAd(std::function<void()> success, std::function<void()> noReward) {
    Action onNoReward{"noReward", std::move(noReward)};
    if (instance && instance->IsReady()) {
        // Assigned even when empty, which clears a fallback left by an earlier request.
        instance->noRewardCallBack = std::move(onNoReward);
        instance->showAutoAd({"success", std::move(success)});
        return;
    }
    Debug::LogError(kNotReady);
    if (instance) instance->ShowNotReadyNotice();
    // The success action is discarded here. The fallback is queued even without a gateway and then
    // waits for the next one to update.
    if (onNoReward.run) DoCallback(std::move(onNoReward));
}

void Ads::Update() {
    // Actions queued by an action that runs here run in this same frame.
    auto& queue = callbacks();
    while (!queue.empty()) {
        // Taken off the queue before it runs, so an action that queues another does not disturb
        // the entry being run.
        Action action = std::move(queue.front());
        queue.pop_front();
        Debug::Log("广告回调：" + action.name);
        if (action.run) action.run();
    }
}

// Each showing gets a new serial. Shown at 0 s and again at 1.5 s, the first timer wakes at 2 s,
// sees serial 1 against 2 and leaves the notice up; the second hides it at 3.5 s.
void Ads::ShowNotReadyNotice() {
    if (!notReadyNotice) return;
    notReadyNotice->SetActive(true);
    StartCoroutine(HideNotReadyNotice(++noticeSerial_));
}

Routine Ads::HideNotReadyNotice(int shownAt) {
    co_await WaitForUnscaledSeconds{notReadyNoticeSeconds};  // the game is often paused while it shows
    if (shownAt == noticeSerial_ && notReadyNotice) notReadyNotice->SetActive(false);
}

void Ads::GetLocationListener::didGetUserLocation(int location) {
    Debug::Log("Developer callback didGetUserLocation(): " + std::to_string(location));
    // Asks only while the choice is undecided, so a stored refusal is respected as much as a
    // stored consent.
    if (location == service_->euLocationCode() && service_->consentLevel() == service_->consentUndecidedLevel())
        service_->showConsentDialog();
}

void Ads::onAdLoad(const std::string& placementId) { Debug::Log("Developer callback onAdLoad :" + placementId); }

void Ads::onAdLoadFail(const std::string& placementId, int code, const std::string& message) {
    Debug::Log("Developer callback onAdLoadFail :" + placementId + "--erg.code:" + std::to_string(code) +
               "--msg:" + message);
}

void Ads::onAdVideoStartEvent(const std::string& placementId) {
    Debug::Log("Developer callback onAdVideoStartEvent :" + placementId);
}

void Ads::onAdVideoEndEvent(const std::string& placementId) {
    Debug::Log("Developer callback onAdVideoEndEvent :" + placementId);
}

void Ads::onAdVideoPlayFail(const std::string& placementId, int code, const std::string& message) {
    Debug::Log("Developer callback onAdVideoPlayFail :" + placementId + "--erg.code:" + std::to_string(code) +
               "--msg:" + message);
    // No video will close: the request ends here, like a request without a video.
    callBack = {};
    // The exchange empties the slot, so a later event cannot queue the same fallback again.
    if (noRewardCallBack.run) DoCallback(std::exchange(noRewardCallBack, {}));
}

void Ads::onAdClick(const std::string& placementId) { Debug::Log("Developer callback onAdClick :" + placementId); }

void Ads::onReward(const std::string& placementId) {
    Debug::Log("Developer callback onReward :" + placementId);
    canReward = true;
}

void Ads::onAdVideoClosedEvent(const std::string& placementId) {
    Debug::Log("Developer callback onAdVideoClosedEvent :" + placementId);
    // Relies on the reward arriving before the close. The flag is lowered at once so that the next
    // video has to earn its own.
    if (canReward) {
        canReward = false;
        noRewardCallBack = {};
        if (callBack.run) DoCallback(std::exchange(callBack, {}));
        return;
    }
    // Closed before its reward: the success action is dropped; only the rescue's fallback runs.
    callBack = {};
    if (noRewardCallBack.run) DoCallback(std::exchange(noRewardCallBack, {}));
}
