// Where the window was and how big, and whether it filled the screen: remembered in the player's preferences so
// the next start opens it the same way.
#pragma once

#include <vector>

struct WindowState {
    static constexpr int kMinWidth = 960, kMinHeight = 540;  // every text stays legible down to this size
    static constexpr int kMaxSide = 16384;                   // SDL makes no larger window
    int width = 1280, height = 720;
    bool hasPosition = false;
    int x = 0, y = 0;
    bool fullScreen = false;

    // A display's usable area, in the desktop's coordinates.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
    };

    // The remembered state, with sizes from the minimum to kMaxSide.
    static WindowState Load();
    void Save() const;
    // This state made to fit the displays before the window is made: no larger than the usable area of the display
    // it was on (the first one when it was on none), or than the size a first start opens at where the display is
    // smaller, and placed as it was only when that place shows on a display
    // (otherwise it opens in the middle). Without displays to go by, the size stays as it is.
    WindowState FitTo(const std::vector<Area>& displays) const;
};
