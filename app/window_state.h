// Where the window was and how big, and whether it filled the screen: remembered in the player's preferences so
// the next start opens it the same way.
#pragma once

struct WindowState {
    static constexpr int kMinWidth = 960, kMinHeight = 540;  // every text stays legible down to this size
    int width = 1280, height = 720;
    bool hasPosition = false;
    int x = 0, y = 0;
    bool fullScreen = false;

    // The remembered state, with sizes no smaller than the minimum.
    static WindowState Load();
    void Save() const;
};
