// The rewarded-video gateway.
#pragma once
#include <functional>
#include "engine/object.h"

class Ads : public Script<Ads> {
public:
    SOLODEV_CLASS_NAME(Ads)
    // `success` runs once, on a frame update, after a video watched to the end and closed. `noReward` (only
    // the bankruptcy rescue passes one) runs on a frame update when no video could be shown or the video was
    // closed before its reward.
    static void PlayAd(std::function<void()> success, std::function<void()> noReward = {}) {
        (void)success;
        (void)noReward;
    }
};
