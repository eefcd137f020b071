// Our local stand-in for the rewarded-video advertising service. It "loads" one video per registered placement
// after a short delay, and plays it as a full-screen overlay that counts down in unscaled time (the game is
// usually paused while a video plays). Watched to the end: reward, then close when the player closes it;
// closed early: close only. It reloads after every show. The headless runner and the tests choose its
// behaviour with SetAdScriptMode. Its location answer comes from a setting, and for a user in the EU without
// a decision it shows a consent dialog whose answer is kept in the data folder.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets.h"
#include "game/services/ad_script_mode.h"
#include "game/services/ad_service.h"

class LocalAdService : public Script<LocalAdService>, public AdService {
public:
    SOLODEV_CLASS_NAME(LocalAdService)

    static constexpr int kLocationOutsideEu = 0;
    static constexpr int kLocationEu = 1;
    static constexpr int kConsentUndecided = -1;
    static constexpr int kConsentRefused = 0;
    static constexpr int kConsentGiven = 1;
    static constexpr int kErrorNoFill = 1004;
    static constexpr int kErrorNotLoaded = 2001;

    LocalAdService();
    LocalAdService(const LocalAdService&) = delete;

    // Settings: the location answer, the load and retry delays and the video length (unscaled seconds).
    int locationCode;
    float loadSeconds;
    float retrySeconds;
    float videoSeconds;

    // Widgets of the overlay and the consent dialog, wired by the scene.
    GameObject* videoOverlay = nullptr;
    Image* videoProgress = nullptr;
    Text* videoCountdown = nullptr;
    std::vector<GameObject*> videoShapes;
    GameObject* consentDialog = nullptr;

    // AdService
    void setDebugLogging(bool on) override { debugLogging_ = on; }
    void requestUserLocation(std::shared_ptr<AdLocationListener> listener) override;
    int euLocationCode() const override { return kLocationEu; }
    int consentLevel() const override;
    int consentUndecidedLevel() const override { return kConsentUndecided; }
    void showConsentDialog() override;
    void initialize(const std::string& appId, const std::string& appKey) override;
    void subscribeAutoRewardedVideoEvents(AdVideoEvents events) override;
    void registerAutoLoadPlacements(const std::vector<std::string>& placements) override;
    bool isReady(const std::string& placement) const override;
    void showAutoVideo(const std::string& placement) override;

    void Update() override;

    // Controls of the overlay and the consent dialog.
    void CloseVideo();
    void ClickVideo();
    void AgreeConsent();
    void RefuseConsent();

    bool playing() const { return playing_; }

private:
    void Trace(const std::string& line) const;
    void ScheduleLoad(float seconds);
    void Load();
    void HoldGameStill();
    void AdvanceVideo(float dt);
    void FinishVideo();
    void Close();
    void SaveConsent(int level);

    bool debugLogging_ = false;
    bool initialized_ = false;
    std::shared_ptr<AdLocationListener> pendingListener_;
    AdVideoEvents events_;
    std::string placement_;  // the one automatically loaded placement
    bool loaded_ = false;
    float loadTimer_ = -1;  // < 0: no load pending
    bool playing_ = false;
    bool watched_ = false;
    AdScriptMode playMode_ = AdScriptMode::Interactive;
    float elapsed_ = 0;
    std::optional<float> timeScaleBeforeVideo_;
};
