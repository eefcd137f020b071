/*
 * Reads and writes the window's size, place and full-screen flag as Preferences entries, with both
 * directions sharing the same keys.
 */
#include "app/window_state.h"

#include <algorithm>

#include "engine/preferences.h"

WindowState WindowState::Load() {
    WindowState s;
    // Raises a small stored width, so 500 becomes 960; larger values pass unchanged.
    s.width = std::max(kMinWidth, Preferences::GetInt("window.width", s.width));
    s.height = std::max(kMinHeight, Preferences::GetInt("window.height", s.height));
    s.hasPosition = Preferences::GetBool("window.hasPosition", false);
    s.x = Preferences::GetInt("window.x", 0);
    s.y = Preferences::GetInt("window.y", 0);
    s.fullScreen = Preferences::GetBool("window.fullScreen", false);
    return s;
}

void WindowState::Save() const {
    // Fields go out unchecked, as the minimum is applied on loading.
    Preferences::SetInt("window.width", width);
    Preferences::SetInt("window.height", height);
    Preferences::SetBool("window.hasPosition", hasPosition);
    Preferences::SetInt("window.x", x);
    Preferences::SetInt("window.y", y);
    Preferences::SetBool("window.fullScreen", fullScreen);
    Preferences::Save();
}
