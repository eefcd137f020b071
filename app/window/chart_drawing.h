// Drawing of the Chart widget into an ImGui draw list, from the layout the engine works out.
#pragma once

#include <imgui.h>

#include <functional>
#include <string>

#include "app/window/screen_map.h"
#include "engine/chart.h"
#include "engine/widgets.h"

// How the front end draws: reference pixels to window pixels, and one line of text inside a rectangle of
// reference pixels at a size in reference pixels.
struct ChartPen : ScreenMap {
    std::function<void(const std::string&, const Rect&, float size, Color, TextAlign)> text;
};

void DrawChart(ImDrawList* dl, const Chart& chart, const Rect& rect, const ChartPen& pen);
