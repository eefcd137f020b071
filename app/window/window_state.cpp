/*
 * Carries the window's size, place and full-screen flag between runs through Preferences, and
 * adapts them to the displays at hand. Load bounds the sizes but takes the position as stored;
 * FitTo then checks both against the displays and returns a changed copy, leaving the loaded state
 * untouched. Save writes the fields as they are, under the same keys Load reads.
 */
#include "app/window/window_state.h"

#include <algorithm>
#include <cstdint>

#include "engine/preferences.h"

WindowState WindowState::Load() {
    WindowState s;
    s.width = std::clamp(Preferences::GetInt("window.width", s.width), kMinWidth, kMaxSide);
    s.height = std::clamp(Preferences::GetInt("window.height", s.height), kMinHeight, kMaxSide);
    s.hasPosition = Preferences::GetBool("window.hasPosition", false);
    s.x = Preferences::GetInt("window.x", 0);
    s.y = Preferences::GetInt("window.y", 0);
    s.fullScreen = Preferences::GetBool("window.fullScreen", false);
    return s;
}

void WindowState::Save() const {
    Preferences::SetInt("window.width", width);
    Preferences::SetInt("window.height", height);
    Preferences::SetBool("window.hasPosition", hasPosition);
    Preferences::SetInt("window.x", x);
    Preferences::SetInt("window.y", y);
    Preferences::SetBool("window.fullScreen", fullScreen);
    Preferences::Save();
}

namespace {
// The area two rectangles share, counted in 64 bits: a remembered place may lie near the ends of an int.
int64_t Overlap(const WindowState::Area& a, int64_t x, int64_t y, int64_t w, int64_t h) {
    const int64_t left = std::max<int64_t>(a.x, x), right = std::min<int64_t>(int64_t{a.x} + a.w, x + w);
    const int64_t top = std::max<int64_t>(a.y, y), bottom = std::min<int64_t>(int64_t{a.y} + a.h, y + h);
    return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}
}  // namespace

WindowState WindowState::FitTo(const std::vector<Area>& displays) const {
    WindowState fitted = *this;
    if (displays.empty()) return fitted;
    // With no position, or no overlap anywhere, the first display stays chosen; on equal overlaps
    // the earlier one wins.
    const Area* home = &displays.front();
    int64_t best = 0;
    if (hasPosition)
        for (const Area& d : displays)
            if (const int64_t shared = Overlap(d, x, y, width, height); shared > best) {
                best = shared;
                home = &d;
            }
    // The size a first start opens at is always allowed, as it always was; a larger one only up to the display.
    const WindowState first;
    // A width of 3000 on a 1920 display becomes 1920, but 1280 still passes on a 1024 display. The
    // upper bound never falls below first.width, so it stays above the minimum, as std::clamp
    // requires.
    fitted.width = std::clamp(width, kMinWidth, std::max(first.width, std::min(home->w, kMaxSide)));
    fitted.height = std::clamp(height, kMinHeight, std::max(first.height, std::min(home->h, kMaxSide)));
    // Tested again with the fitted size, since shrinking can pull the window off the display: x
    // -2000 with width 3000 reaches 1000, but cut to 1920 it ends at -80.
    fitted.hasPosition = hasPosition && Overlap(*home, x, y, fitted.width, fitted.height) > 0;
    if (!fitted.hasPosition) fitted.x = fitted.y = 0;
    return fitted;
}
