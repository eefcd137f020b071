// What the game needs from a rewarded-video advertising service. `Ads` talks only to this interface; the local
// stand-in (LocalAdService) implements it, and a real service can take its place behind the same calls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Receives the service's answer to the location query.
class AdLocationListener {
public:
    virtual ~AdLocationListener() = default;
    virtual void didGetUserLocation(int location) = 0;
};

// The automatic rewarded-video events, each with the placement id (and an error code and message where named).
struct AdVideoEvents {
    std::function<void(const std::string& placement)> onAdLoad;
    std::function<void(const std::string& placement, int code, const std::string& message)> onAdLoadFail;
    std::function<void(const std::string& placement)> onAdVideoStartEvent;
    std::function<void(const std::string& placement)> onAdVideoEndEvent;
    std::function<void(const std::string& placement, int code, const std::string& message)> onAdVideoPlayFail;
    std::function<void(const std::string& placement)> onAdClick;
    std::function<void(const std::string& placement)> onReward;
    std::function<void(const std::string& placement)> onAdVideoClosedEvent;
};

class AdService {
public:
    virtual ~AdService() = default;

    virtual void setDebugLogging(bool on) = 0;
    // The listener is called later with a location code.
    virtual void requestUserLocation(std::shared_ptr<AdLocationListener> listener) = 0;
    // The location code of a user in the EU, the user's consent level, and the level meaning "not decided yet".
    virtual int euLocationCode() const = 0;
    virtual int consentLevel() const = 0;
    virtual int consentUndecidedLevel() const = 0;
    virtual void showConsentDialog() = 0;

    virtual void initialize(const std::string& appId, const std::string& appKey) = 0;
    virtual void subscribeAutoRewardedVideoEvents(AdVideoEvents events) = 0;
    // The service keeps a video of each placement loaded in the background and reloads after every show.
    virtual void registerAutoLoadPlacements(const std::vector<std::string>& placements) = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    // Plays the loaded video; a reward event precedes the close event when the reward was earned.
    virtual void showAutoVideo(const std::string& placement) = 0;
};
