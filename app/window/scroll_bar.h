// The scroll bar at the right edge of a scroll view that has more than it shows: where its track and thumb lie
// (reference pixels), for drawing it and for taking it with the pointer.
#pragma once

#include <algorithm>

#include "engine/color.h"
#include "engine/widgets.h"

namespace scroll_bar {
constexpr float kWidth = 6;  // of the bar drawn
constexpr float kGrip = 16;  // of the strip at the view's right edge where the pointer takes the bar

inline Rect Track(const Rect& view) { return {view.x + view.w - kWidth - 2, view.y + 2, kWidth, view.h - 4}; }

inline Rect Thumb(const ScrollView* sv, const Rect& view) {
    const Rect track = Track(view);
    const float content = std::max(1.0f, sv->ContentHeight());
    const float h = std::clamp(track.h * view.h / content, 28.0f, track.h);
    const float max = sv->MaxScroll();
    const float y = track.y + (max > 0 ? (track.h - h) * sv->scrollY() / max : 0);
    return {track.x, y, track.w, h};
}
}  // namespace scroll_bar
