// A control that has only just appeared takes no click for a moment, so the second click of a double click on a
// button that opens (or closes) a panel does not also press what now shows at that place.
#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/object.h"

class AppearanceGuard {
public:
    static constexpr double kSettleSeconds = 0.25;

    // Notes what is shown now; call once a frame with the unscaled time. Cheap while nothing opens or closes.
    void Track(GameObject* root, double now);
    // Whether the control has been on screen, and not covered by something shown over it, long enough.
    bool Settled(const GameObject* control, double now) const;
    void Forget();

private:
    std::size_t signature_ = 0;
    std::unordered_map<const GameObject*, double> shownSince_;
    std::unordered_map<const GameObject*, double> uncoveredSince_;
};
