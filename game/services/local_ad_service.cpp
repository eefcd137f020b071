/*
 * Simulates a rewarded-video service with timers that advance on each Update. Registering a
 * placement starts a load, a loaded video can be shown, and closing it schedules the next load.
 * The script mode decides whether the video plays on screen, completes by itself, is skipped or is
 * never available. Results leave through the subscribed events, with the end and reward events
 * sent before the close. The player's consent is kept apart from this cycle, in a small JSON file.
 */
#include "game/services/local_ad_service.h"
#include "game/core/language.h"
#include "game/core/widget_helpers.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/bounded_json.h"
#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/saturating.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "engine/time.h"
#include "game/core/game_sounds.h"

namespace {
// 64 shifted left by 10 is 65,536 bytes, the limit handed to the file read.
constexpr std::uintmax_t kMaxConsentFileBytes = 64u << 10;  // the file is a dozen bytes

std::filesystem::path ConsentFile() {
    return std::filesystem::path(Application::persistentDataPath()) / "ad_consent.json";
}

// Subscribers may leave an event unset, and calling an empty std::function would throw.
void Emit(const std::function<void(const std::string&)>& event, const std::string& placement) {
    if (event) event(placement);
}
void Emit(const std::function<void(const std::string&, int, const std::string&)>& event, const std::string& placement,
          int code, const std::string& message) {
    if (event) event(placement, code, message);
}
}  // namespace

LocalAdService::LocalAdService()
    : locationCode(Settings::GetInt("ads.locationCode", kLocationOutsideEu)),
      loadSeconds(Settings::GetFloat("ads.loadSeconds", 1.5f)),
      retrySeconds(Settings::GetFloat("ads.retrySeconds", 3)),
      videoSeconds(Settings::GetFloat("ads.videoSeconds", 5)) {}

void LocalAdService::Trace(const std::string& line) const {
    if (debugLogging_) Debug::Log("[LocalAdService] " + line);
}

void LocalAdService::requestUserLocation(std::shared_ptr<AdLocationListener> listener) {
    // There is a single slot, so a second request before the next frame replaces the first.
    pendingListener_ = std::move(listener);  // answered on the next frame, as a real service answers later
}

// Reads the file at each call and keeps no copy. A missing file is the normal first run and
// returns undecided silently; an unreadable or malformed one does the same with a warning.
int LocalAdService::consentLevel() const {
    std::string text;
    const file_io::ReadResult read = file_io::ReadRegularFile(ConsentFile(), text, kMaxConsentFileBytes);
    if (read.status == file_io::ReadStatus::Missing) return kConsentUndecided;
    const auto doc = read.ok() ? bounded_json::Parse<nlohmann::json>(text) : nlohmann::json();
    // A failed read leaves a null document. It takes the end() branch, so the lookup by key runs
    // only on an object.
    const auto consent = doc.is_object() ? doc.find("consent") : doc.end();
    if (consent == doc.end() || !consent->is_number_integer()) {
        Debug::LogWarning("the advertising consent file " + ConsentFile().string() + " is unreadable (" +
                          (read.ok() ? "not a consent" : read.Why()) + "); asking for consent again");
        return kConsentUndecided;
    }
    // Compared at 64 bits before narrowing: cut to 32 bits first, 4294967297 would become 1. An
    // integer that is neither known level counts as undecided.
    const int64_t level = consent->get<int64_t>();
    return level == kConsentGiven || level == kConsentRefused ? static_cast<int>(level) : kConsentUndecided;
}

void LocalAdService::showConsentDialog() {
    Trace("showing the consent dialog");
    SetActive(consentDialog, true);
}

// A failed write is only logged and the dialog closes anyway. As consentLevel reads the file, the
// choice is then not remembered and the question can come back.
void LocalAdService::SaveConsent(int level) {
    // Never through a link placed at its name.
    if (!file_io::ReplaceFile(ConsentFile(), nlohmann::json{{"consent", level}}.dump(2), 0644))
        Debug::LogWarning("cannot write the advertising consent file " + ConsentFile().string() + ": " +
                          std::strerror(errno));
    Trace(level == kConsentGiven ? "consent given" : "consent refused");
    SetActive(consentDialog, false);
}

void LocalAdService::AgreeConsent() { SaveConsent(kConsentGiven); }
void LocalAdService::RefuseConsent() { SaveConsent(kConsentRefused); }

void LocalAdService::initialize(const std::string& appId, const std::string&) {
    initialized_ = true;  // the key only authenticates a real service; it is never logged
    Trace("initialised for app " + appId);
}

void LocalAdService::subscribeAutoRewardedVideoEvents(AdVideoEvents events) { events_ = std::move(events); }

void LocalAdService::registerAutoLoadPlacements(const std::vector<std::string>& placements) {
    if (placements.empty()) return;
    if (placements.size() > 1) Debug::LogWarning("LocalAdService loads one placement; the others are ignored");
    placement_ = placements.front();
    ScheduleLoad(loadSeconds);
}

// Needs both initialize and a finished load. The script mode is read live, so switching to None
// hides even a video that is already loaded.
bool LocalAdService::isReady(const std::string& placement) const {
    return initialized_ && loaded_ && !playing_ && placement == placement_ && GetAdScriptMode() != AdScriptMode::None;
}

void LocalAdService::ScheduleLoad(float seconds) {
    loaded_ = false;
    // Scripted runs get their video at once, so a script can press a video button right after starting.
    loadTimer_ = GetAdScriptMode() == AdScriptMode::Interactive ? seconds : 0;
    // With no delay the load happens inside this call, so its event can reach the subscriber
    // before registration returns. In interactive mode the default 1.5 seconds are counted down by
    // Update.
    if (loadTimer_ <= 0) Load();
}

void LocalAdService::Load() {
    if (GetAdScriptMode() == AdScriptMode::None) {
        // The video stays unloaded and the timer is set again, so Update comes back here after the
        // retry time.
        loadTimer_ = retrySeconds;
        Trace("no video available for " + placement_ + ", retrying later");
        Emit(events_.onAdLoadFail, placement_, kErrorNoFill, "no fill");
        return;
    }
    // A negative value means no load is pending; Update counts down only from zero or above.
    loadTimer_ = -1;
    loaded_ = true;
    Trace("video loaded for " + placement_);
    Emit(events_.onAdLoad, placement_);
}

void LocalAdService::showAutoVideo(const std::string& placement) {
    // Refusal is reported through the failure event, as there is no return value, and the state
    // stays untouched.
    if (!isReady(placement)) {
        Emit(events_.onAdVideoPlayFail, placement, kErrorNotLoaded, "no video loaded");
        return;
    }
    loaded_ = false;
    playing_ = true;
    watched_ = false;
    elapsed_ = 0;
    // Fixed for the length of this video, so a change of script mode halfway does not alter how it
    // ends.
    playMode_ = GetAdScriptMode();
    Trace("playing a video for " + placement);
    Emit(events_.onAdVideoStartEvent, placement_);
    if (playMode_ == AdScriptMode::Interactive && videoOverlay) {
        // While the video covers the screen the game stands still, as when a phone shows a video over it.
        timeScaleBeforeVideo_ = Time::timeScale;
        Time::timeScale = 0;
        // Draws the state at zero seconds before the overlay appears, so the progress and
        // countdown of the previous video are not seen.
        AdvanceVideo(0);
        videoOverlay->SetActive(true);
    }
}

void LocalAdService::Update() {
    // Unscaled, because the interactive video sets the time scale to 0 and would otherwise never
    // advance.
    const float dt = Time::unscaledDeltaTime;
    if (pendingListener_) {
        // Moved out first, so the request is answered once and the listener may place a new one
        // during its answer.
        auto listener = std::move(pendingListener_);
        listener->didGetUserLocation(locationCode);
    }
    if (!loaded_ && loadTimer_ >= 0) {
        loadTimer_ -= dt;
        // Covers a mode switched while a timer was running: after None has set a 3 second retry,
        // changing to Complete loads on the next update.
        const bool scriptedWithVideo =
            GetAdScriptMode() != AdScriptMode::Interactive && GetAdScriptMode() != AdScriptMode::None;
        if (loadTimer_ <= 0 || scriptedWithVideo) Load();
    }
    if (!playing_) return;
    switch (playMode_) {
        case AdScriptMode::Complete:
            FinishVideo();
            Close();
            break;
        case AdScriptMode::Skip:
        // Closing without FinishVideo sends no reward event, so the requester gets its fallback.
        case AdScriptMode::None: Close(); break;
        case AdScriptMode::Interactive:
            HoldGameStill();
            AdvanceVideo(dt);
            break;
    }
}

// A panel closed under the video (its handlers ran on the click that started it) asked the game to run again:
// that is the time scale to hand back at the close, and the game stays still until then.
void LocalAdService::HoldGameStill() {
    // Example: a panel had paused the game, so 0 was saved. Its close handler then sets 1; the
    // next update saves 1 and returns the live scale to 0, and the close hands back 1. Without a
    // saved scale no overlay is holding the game.
    if (!timeScaleBeforeVideo_ || Time::timeScale == 0) return;
    timeScaleBeforeVideo_ = Time::timeScale;
    Time::timeScale = 0;
}

void LocalAdService::AdvanceVideo(float dt) {
    elapsed_ += dt;
    // Capped so that a late frame does not overshoot: 5.2 s into a 5 s video shows 5, a full bar.
    // A length of zero also counts as full.
    const float shown = std::min(elapsed_, videoSeconds);
    if (videoProgress) videoProgress->fillAmount = videoSeconds > 0 ? shown / videoSeconds : 1;
    // The "video": shapes drifting across the screen at different speeds.
    for (size_t i = 0; i < videoShapes.size(); ++i) {
        GameObject* shape = videoShapes[i];
        const float width = shape->parent() ? shape->parent()->rect.w - shape->rect.w : 0;
        const float speed = 140.0f + 90.0f * static_cast<float>(i);
        // Wraps at the free width. Shape 1 moves at 230 a second from an offset of 170, so after 2
        // s it has reached 630, which is 30 in a width of 600. The check on the width avoids a
        // remainder by zero.
        if (width > 0) shape->rect.x = std::fmod(elapsed_ * speed + 170.0f * static_cast<float>(i), width);
    }
    // The flag keeps the reward to one per video, since this still runs each frame until the
    // player closes it. It comes before the countdown so that the text changes in the same frame.
    if (!watched_ && elapsed_ >= videoSeconds) FinishVideo();
    if (videoCountdown) {
        // Rounded up, so 1.2 s into a 5 s video 3.8 becomes 4, and 0 is not shown while time
        // remains.
        const int left = SaturatingCast<int>(std::ceil(videoSeconds - shown));
        videoCountdown->text =
            watched_ ? Tr("Services_AdRewardEarned") : Tr("Services_AdRewardIn", {std::to_string(left)});
    }
}

// Grants the reward but does not close: an interactive video stays up until CloseVideo.
void LocalAdService::FinishVideo() {
    watched_ = true;
    Sound::PlayEffect(sounds::VideoEnd);
    Emit(events_.onAdVideoEndEvent, placement_);
    Emit(events_.onReward, placement_);
}

void LocalAdService::ClickVideo() {
    if (playing_) Emit(events_.onAdClick, placement_);
}

void LocalAdService::CloseVideo() {
    // A second press finds nothing playing, so the close event is not sent twice.
    if (playing_) Close();
}

void LocalAdService::Close() {
    playing_ = false;
    SetActive(videoOverlay, false);
    if (timeScaleBeforeVideo_) {
        Time::timeScale = *timeScaleBeforeVideo_;  // the reward, which may change it, runs on a later frame
        timeScaleBeforeVideo_.reset();
    }
    Trace(watched_ ? "video closed after its end" : "video closed before its end");
    Emit(events_.onAdVideoClosedEvent, placement_);
    // Comes after the close event, because scripted modes load at once and the load event would
    // otherwise overtake it.
    ScheduleLoad(loadSeconds);
}
