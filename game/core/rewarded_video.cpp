/*
 * Forwards video requests to function pointers held in one shared static, which must be connected
 * before a video can play.
 */
#include "game/core/rewarded_video.h"

#include <utility>

#include "engine/log.h"

namespace {
RewardedVideoPlayer& Player() {
    // The braces null both pointers, which the checks below rely on.
    static RewardedVideoPlayer player{};
    return player;
}
}  // namespace

void ConnectRewardedVideos(RewardedVideoPlayer player) { Player() = player; }

void PlayRewardedVideo(std::function<void()> reward, std::function<void()> noReward) {
    if (!Player().play) {
        Debug::LogError("No video gateway is connected: the video is not shown");
        return;
    }
    Player().play(std::move(reward), std::move(noReward));
}

bool RewardedVideoReady() { return Player().ready && Player().ready(); }
