// A chart widget: a series of values drawn as bars or as a line, a value axis of round steps with its labels,
// labels under the series, and one value (the latest, unless told otherwise) picked out. The game fills it; the engine
// works out where every part goes (LayoutChart), so the front end only draws shapes and texts and tests can check the
// layout.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/object.h"

enum class ChartStyle { Bars, Line };

class Chart final : public Script<Chart> {
public:
    SOLODEV_CLASS_NAME(Chart)
    std::vector<double> values;       // a value that is not finite counts as 0
    std::vector<std::string> labels;  // under the values, one per value; thinned when they would overlap
    ChartStyle style = ChartStyle::Bars;
    bool wholeNumbers = true;  // axis steps of 1 or more (copies, yuan)
    static constexpr int kLatest = -1, kNone = -2;
    // The value picked out in `highlightColor`, with its value written by it: an index, the latest, or none.
    int highlight = kLatest;
    // Text of a value on the axis and of the highlighted value; empty: the shortest decimal form.
    std::function<std::string(double)> format;
    std::string emptyText;  // shown instead of the axes when there are no values
    Color barColor = Color::Hex(0x3E8E86);
    Color highlightColor = Color::Hex(0xE8735A);
    Color gridColor = Color::Hex(0xD9C7AE);
    Color labelColor = Color::Hex(0x7A6A5C);
    Color plateColor = Color{1, 1, 1, 0.8f};  // behind the highlighted value's text on a line, which may cross it
    float labelSize = 14;                     // reference pixels
    int maxSteps = 4;                         // the value axis has at most this many steps

    std::string FormatValue(double v) const;
    // The index of the highlighted value, or -1 for none.
    int HighlightedIndex() const;
};

// The value axis: from `min` to `max` (0 always inside) in steps of `step`; `ticks` from bottom to top.
struct ChartAxis {
    double min = 0, max = 1, step = 1;
    std::vector<double> ticks;
};
ChartAxis ChartAxisFor(const std::vector<double>& values, bool wholeNumbers, int maxSteps);

// Where each part of a chart goes inside its rectangle, in the same reference pixels as the rectangle.
struct ChartLayout {
    struct Tick {
        float y;
        std::string label;
    };
    struct Mark {
        Rect bar;    // Bars: from the zero line to the value
        Vec2 point;  // Line: the value's point (Bars: the middle of the bar's end)
        bool highlighted;
    };
    struct Label {
        Rect rect;  // centred under its value
        std::string text;
    };
    bool empty = true;                    // no values: only `emptyText` is drawn, centred in the whole rectangle
    ChartStyle style = ChartStyle::Bars;  // Bars turn into a line once a bar would be thinner than 3 pixels
    Rect plot;                            // the area of the series
    float zeroY = 0;                      // the line of the value 0
    std::vector<Tick> ticks;              // bottom to top; the labels stand right-aligned left of `plot`
    float tickLabelWidth = 0;
    std::vector<Mark> marks;
    std::vector<Label> labels;
    Label highlight;  // the highlighted value's text by its mark (empty text when none is)
};
ChartLayout LayoutChart(const Chart& chart, Rect rect);

// A width estimate for a label: digits and Latin letters are about half as wide as a Chinese character.
float EstimateTextWidth(const std::string& text, float size);
