// Rewarded videos, asked for the same way by every feature: a faster speed, half-price goods, a quicker permit,
// the bankruptcy rescue... The services' advertising gateway plays them (game/services/ads.h); the composition
// connects it when the scenes are registered, so the features need not know the services.
#pragma once

#include <functional>

// `reward` runs once, on a frame update, after a video watched to the end and closed. `noReward` runs on a frame
// update when no video could be shown or the video was closed before its reward.
void PlayRewardedVideo(std::function<void()> reward, std::function<void()> noReward = {});
// Whether a video can be shown now.
bool RewardedVideoReady();

struct RewardedVideoPlayer {
    void (*play)(std::function<void()> reward, std::function<void()> noReward);
    bool (*ready)();
};
void ConnectRewardedVideos(RewardedVideoPlayer player);
