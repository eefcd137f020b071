// The game's reference screen of 1280x720 letterboxed into the window's pixels, and the game's colours as ImGui
// draws them: what every part of the front end that draws or reads the pointer shares.
#pragma once

#include <imgui.h>

#include <algorithm>

#include "engine/color.h"

struct ScreenMap {
    static constexpr float kWidth = 1280, kHeight = 720;  // reference pixels

    float scale = 1, offX = 0, offY = 0;

    // The reference screen as large as fits into `w` x `h` pixels, in their middle.
    void Fit(int w, int h) {
        scale = std::min(w / kWidth, h / kHeight);
        offX = (w - kWidth * scale) / 2;
        offY = (h - kHeight * scale) / 2;
    }
    ImVec2 ToScreen(float x, float y) const { return {offX + x * scale, offY + y * scale}; }
    // A point of the window's pixels on the reference screen.
    Vec2 ToReference(ImVec2 pixel) const { return {(pixel.x - offX) / scale, (pixel.y - offY) / scale}; }
};

inline ImU32 ToImColor(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
