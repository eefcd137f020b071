#include "engine/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/utf8.h"

namespace {
// Values beyond this are drawn as this: the axis arithmetic stays finite.
constexpr double kLargest = 1e300;
// Bars thinner than this (reference pixels) would blur into each other: the series is drawn as a line.
constexpr float kThinnestBar = 3;
constexpr float kLabelGap = 6;

double Clean(double v) {
    if (!std::isfinite(v)) return 0;
    return std::clamp(v, -kLargest, kLargest);
}

// The smallest round step (1, 2, 2.5 or 5 times a power of ten) of at least `raw`.
double RoundStepAtLeast(double raw, bool wholeNumbers) {
    if (wholeNumbers && raw <= 1) return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0, 20.0}) {
        const double step = factor * magnitude;
        if (step < raw * (1 - 1e-12)) continue;
        if (wholeNumbers && step != std::floor(step)) continue;
        return step;
    }
    return 20 * magnitude;
}

std::string ShortestDecimal(double v) {
    char buf[64];
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.4g", v);
    std::string text = buf;
    return text == "-0" ? "0" : text;
}

Rect Clamped(Rect r, const Rect& inside) {
    r.x = std::clamp(r.x, inside.x, std::max(inside.x, inside.x + inside.w - r.w));
    r.y = std::clamp(r.y, inside.y, std::max(inside.y, inside.y + inside.h - r.h));
    return r;
}
}  // namespace

std::string Chart::FormatValue(double v) const { return format ? format(v) : ShortestDecimal(v); }

int Chart::HighlightedIndex() const {
    const int n = static_cast<int>(values.size());
    if (highlight == kLatest) return n - 1;
    return highlight >= 0 && highlight < n ? highlight : -1;
}

ChartAxis ChartAxisFor(const std::vector<double>& values, bool wholeNumbers, int maxSteps) {
    ChartAxis axis;
    maxSteps = std::max(1, maxSteps);
    double lo = 0, hi = 0;
    for (double v : values) {
        lo = std::min(lo, Clean(v));
        hi = std::max(hi, Clean(v));
    }
    if (hi == lo) hi = lo + 1;  // no values, or all of them 0
    double step = RoundStepAtLeast((hi - lo) / maxSteps, wholeNumbers);
    // Rounding both ends outwards can add a step at each end: widen the step until the axis fits.
    while (std::ceil(hi / step) - std::floor(lo / step) > maxSteps) step = RoundStepAtLeast(step * 1.01, wholeNumbers);
    const double first = std::floor(lo / step), last = std::ceil(hi / step);
    axis.step = step;
    axis.min = first * step;
    axis.max = last * step;
    for (double k = first; k <= last; ++k) axis.ticks.push_back(k == 0 ? 0.0 : k * step);
    return axis;
}

float EstimateTextWidth(const std::string& text, float size) {
    float width = 0;
    for (uint32_t cp : utf8::Decode(text)) width += cp < 0x80 ? size * 0.56f : size;
    return width;
}

ChartLayout LayoutChart(const Chart& chart, Rect rect) {
    ChartLayout layout;
    layout.style = chart.style;
    layout.plot = rect;
    const size_t n = chart.values.size();
    if (n == 0) return layout;
    layout.empty = false;

    const float size = chart.labelSize;
    const float lineH = size * 1.3f;
    const ChartAxis axis = ChartAxisFor(chart.values, chart.wholeNumbers, chart.maxSteps);
    for (double t : axis.ticks) layout.ticks.push_back({0, chart.FormatValue(t)});
    for (const auto& tick : layout.ticks)
        layout.tickLabelWidth = std::max(layout.tickLabelWidth, EstimateTextWidth(tick.label, size));
    const bool anyLabel = std::any_of(chart.labels.begin(), chart.labels.end(), [](auto& l) { return !l.empty(); });

    // Room above for the highlighted value's text and half a tick label, below for the labels under the series.
    const int picked = chart.HighlightedIndex();
    const float top = picked >= 0 ? lineH : size * 0.6f;
    const float bottom = anyLabel ? lineH + 2 : size * 0.6f;
    const float left = layout.tickLabelWidth + kLabelGap;
    Rect& plot = layout.plot;
    plot = {rect.x + left, rect.y + top, std::max(1.0f, rect.w - left - 4), std::max(1.0f, rect.h - top - bottom)};

    auto yOf = [&](double v) {
        return plot.y + static_cast<float>((axis.max - Clean(v)) / (axis.max - axis.min)) * plot.h;
    };
    layout.zeroY = yOf(0);
    for (size_t i = 0; i < axis.ticks.size(); ++i) layout.ticks[i].y = yOf(axis.ticks[i]);

    const float slot = plot.w / static_cast<float>(n);
    if (layout.style == ChartStyle::Bars && slot < kThinnestBar) layout.style = ChartStyle::Line;
    const float barW = std::max(1.0f, slot * 0.68f);
    layout.marks.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const float cx = plot.x + slot * (static_cast<float>(i) + 0.5f);
        const float y = yOf(chart.values[i]);
        ChartLayout::Mark mark;
        mark.bar = {cx - barW / 2, std::min(y, layout.zeroY), barW, std::fabs(layout.zeroY - y)};
        mark.point = {cx, y};
        mark.highlighted = static_cast<int>(i) == picked;
        layout.marks.push_back(mark);
    }

    if (anyLabel) {
        // Every k-th label, counted back from the latest so that it always has its own.
        float widest = 0;
        for (const auto& l : chart.labels) widest = std::max(widest, EstimateTextWidth(l, size));
        const float labelW = widest + kLabelGap;
        const size_t every = std::max<size_t>(1, static_cast<size_t>(std::ceil(labelW / slot)));
        const size_t count = std::min(n, chart.labels.size());
        for (size_t i = count; i-- > 0;) {
            if ((n - 1 - i) % every != 0 || chart.labels[i].empty()) continue;
            const Rect r = Clamped({layout.marks[i].point.x - labelW / 2, plot.y + plot.h + 2, labelW, lineH}, rect);
            // One held in from the edge may reach its neighbour: the neighbour gives way.
            if (!layout.labels.empty() && r.x + r.w > layout.labels.back().rect.x) continue;
            layout.labels.push_back({r, chart.labels[i]});
        }
        std::reverse(layout.labels.begin(), layout.labels.end());
    }

    if (picked >= 0) {
        const ChartLayout::Mark& mark = layout.marks[static_cast<size_t>(picked)];
        const double v = Clean(chart.values[static_cast<size_t>(picked)]);
        const std::string text = chart.FormatValue(v);
        const float w = EstimateTextWidth(text, size) + 4;
        const float y = v >= 0 ? mark.point.y - lineH : mark.point.y + 2;
        layout.highlight = {Clamped({mark.point.x - w / 2, y, w, lineH}, rect), text};
    }
    return layout;
}
