// Drawing of the Chart widget into an ImGui draw list, from the layout the engine works out.
#pragma once

#include <imgui.h>

#include <functional>
#include <string>

#include "engine/chart.h"
#include "engine/widgets.h"

// How the front end draws: reference pixels to window pixels (`scale`, then the offset), and one line of text
// inside a rectangle of reference pixels at a size in reference pixels.
struct ChartPen {
    float scale = 1, offX = 0, offY = 0;
    std::function<void(const std::string&, const Rect&, float size, Color, TextAlign)> text;
    ImVec2 ToScreen(float x, float y) const { return {offX + x * scale, offY + y * scale}; }
};

void DrawChart(ImDrawList* dl, const Chart& chart, const Rect& rect, const ChartPen& pen);
