// Painting the scene's object tree into ImGui's draw list: children over parents, later siblings over earlier
// ones, each widget as the game sees it (pictures, texts laid out and cut to their boxes, sliders, input fields,
// charts, scroll views with their bars), the feedback of the control under the pointer, and the tooltip.
#pragma once

#include <imgui.h>

#include <string>
#include <vector>

#include "app/window/input_router.h"
#include "app/window/screen_map.h"
#include "app/window/text_layout.h"
#include "app/window/textures_and_fonts.h"
#include "engine/chart.h"
#include "engine/layout.h"
#include "engine/object.h"
#include "engine/widgets.h"

class Painter {
public:
    Painter(const ScreenMap& map, TexturesAndFonts& textures, InputRouter& input)
        : map_(map), textures_(textures), input_(input) {}

    // The tree of `root`, with the tooltip over it, clipped to the reference screen.
    void Paint(ImDrawList* dl, GameObject* root);
    // The scroll views drawn in the last frame, in draw order.
    const std::vector<ScrollView*>& scrollViews() const { return scrollViews_; }

    // The fonts were made again: every text is measured again.
    void FontsChanged();
    // Text is drawn at other sizes: the tooltip is measured again.
    void SizesChanged() { tooltipMeasured_.clear(); }
    // The frame is built: the layouts of texts no longer drawn are let go.
    void EndFrame() { layouts_.EndFrame(); }
    // A scene change destroyed the scroll views.
    void ForgetScene() { scrollViews_.clear(); }

private:
    void DrawObject(ImDrawList* dl, GameObject* o, const ScreenTransform& parentT, Rect clip);
    void DrawImage(ImDrawList* dl, const Image* img, const Rect& r, float zoom);
    text_layout::Cache::Lines& TextLines(const void* place, int use, const Text& t, float width, float size);
    void DrawLines(ImDrawList* dl, text_layout::Cache::Lines& laidOut, const Rect& r, float size, Color color,
                   TextAlign align, float zoom = 1);
    void DrawText(ImDrawList* dl, const void* place, const Text& t, const Rect& r, float size, float zoom = 1);
    void DrawSlider(ImDrawList* dl, const Slider* s, const Rect& r);
    void DrawInput(ImDrawList* dl, InputField* f, const Rect& r);
    void DrawChartWidget(ImDrawList* dl, const Chart* chart, const Rect& r, float textScale);
    void FitHeight(GameObject* o, Text& t);
    void DrawScrollBar(ImDrawList* dl, const ScrollView* sv, const Rect& view);
    void DrawFeedback(ImDrawList* dl, GameObject* o, const Rect& r);
    void DrawTooltip(ImDrawList* dl);

    const ScreenMap& map_;
    TexturesAndFonts& textures_;
    InputRouter& input_;
    text_layout::Cache layouts_;
    std::vector<ScrollView*> scrollViews_;  // drawn in the last frame, in draw order
    std::string tooltipMeasured_;           // the text tooltipWidth_ was measured for
    float tooltipWidth_ = 0;
};
