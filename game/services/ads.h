// The rewarded-video gateway between the features and the advertising service. A feature hands PlayAd an
// action; when the service reports the reward and then the close of the video, the action is queued and runs
// once on the gateway's next frame update, never from inside a service event.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/object.h"
#include "game/services/ad_service.h"

class Ads : public Script<Ads> {
public:
    SOLODEV_CLASS_NAME(Ads)

    // An action waiting for a video, with the name the log shows when it runs.
    struct Action {
        std::string name;
        std::function<void()> run;
    };

    // Receives the service's location answer and asks for consent where the service requires it.
    class GetLocationListener : public AdLocationListener {
    public:
        explicit GetLocationListener(AdService* service) : service_(service) {}
        void didGetUserLocation(int location) override;

    private:
        AdService* service_;
    };

    // Settings of the build ("ads.appId", "ads.appKey", "ads.placement"). The key is never logged.
    const std::string appID;
    const std::string appKey;
    const std::string placement;

    Ads();
    Ads(const Ads&) = delete;  // one gateway per scene, never part of a template

    static inline Ads* instance = nullptr;
    static inline bool canReward = false;
    Action callBack;          // success action of the video most recently shown
    Action noRewardCallBack;  // what runs instead when that video closes without its reward
    static std::deque<Action>& callbacks();

    AdService* service = nullptr;          // wired by the scene
    GameObject* notReadyNotice = nullptr;  // the short "still loading" notice, wired by the scene
    float notReadyNoticeSeconds = 2;       // unscaled seconds the notice stays up

    // `success` runs once, on a frame update, after a video watched to the end and closed. `noReward` (only
    // the bankruptcy rescue passes one) runs on a frame update when no video could be shown or the video was
    // closed before its reward.
    static void PlayAd(std::function<void()> success, std::function<void()> noReward = {});
    // Whether the gateway of the running scene can show a video now.
    static bool Ready();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void InitializeAds();
    void addAutoLoadAdPlacementID();
    bool IsReady() const;
    void showAutoAd(Action action);
    static void DoCallback(Action action);

    void onAdLoad(const std::string& placementId);
    void onAdLoadFail(const std::string& placementId, int code, const std::string& message);
    void onAdVideoStartEvent(const std::string& placementId);
    void onAdVideoEndEvent(const std::string& placementId);
    void onAdVideoPlayFail(const std::string& placementId, int code, const std::string& message);
    void onAdClick(const std::string& placementId);
    void onReward(const std::string& placementId);
    void onAdVideoClosedEvent(const std::string& placementId);

private:
    void ShowNotReadyNotice();
    Routine HideNotReadyNotice(int shownAt);
    int noticeSerial_ = 0;  // a newer notice restarts the hiding time
};
