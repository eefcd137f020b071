/*
 * Draws a chart from back to front: the grid and zero line, then the bars or the filled line, then
 * the remaining texts. LayoutChart settles the positions in reference pixels and the pen turns
 * them into window pixels, so line widths and radii are multiplied by the pen's scale here. A pen
 * without a text function still gets the shapes, only without any writing.
 */
#include "app/window/chart_drawing.h"

#include <vector>

void DrawChart(ImDrawList* dl, const Chart& chart, const Rect& rect, const ChartPen& pen) {
    const ChartLayout layout = LayoutChart(chart, rect);
    const float size = chart.labelSize;
    if (layout.empty) {
        if (pen.text) pen.text(chart.emptyText, rect, size * 1.1f, chart.labelColor, TextAlign::Center);
        return;
    }
    const Rect& plot = layout.plot;
    const float right = plot.x + plot.w;

    // The value axis: a faint line per step with its value at the left, the zero line stronger.
    for (const auto& tick : layout.ticks) {
        dl->AddLine(pen.ToScreen(plot.x, tick.y), pen.ToScreen(right, tick.y), ToImColor(chart.gridColor), pen.scale);
        // The label's box is centred on its line: with size 20 and a tick at y 100 it runs from 87
        // to 113.
        if (pen.text)
            pen.text(tick.label, {rect.x, tick.y - size * 0.65f, layout.tickLabelWidth, size * 1.3f}, size,
                     chart.labelColor, TextAlign::Right);
    }
    // Drawn after the grid, so it lies over a tick line at the same height.
    dl->AddLine(pen.ToScreen(plot.x, layout.zeroY), pen.ToScreen(right, layout.zeroY),
                ToImColor(chart.labelColor.WithAlpha(0.7f)), 1.5f * pen.scale);

    if (layout.style == ChartStyle::Bars) {
        for (const auto& mark : layout.marks) {
            if (mark.bar.h <= 0) continue;
            // Screen y grows downwards, so a point at or above the zero line means a bar going up;
            // the end away from zero is the rounded one.
            const bool up = mark.point.y <= layout.zeroY;
            // A bar 4 wide gets a radius of 2 instead of 3, so its two rounded corners just meet.
            const float rounding = std::min(3.0f, mark.bar.w / 2) * pen.scale;
            dl->AddRectFilled(pen.ToScreen(mark.bar.x, mark.bar.y),
                              pen.ToScreen(mark.bar.x + mark.bar.w, mark.bar.y + mark.bar.h),
                              ToImColor(mark.highlighted ? chart.highlightColor : chart.barColor), rounding,
                              up ? ImDrawFlags_RoundCornersTop : ImDrawFlags_RoundCornersBottom);
        }
    } else {
        // A line with the area between it and the zero line lightly filled.
        std::vector<ImVec2> points;
        points.reserve(layout.marks.size());
        for (const auto& mark : layout.marks) points.push_back(pen.ToScreen(mark.point.x, mark.point.y));
        const ImU32 fill = ToImColor(chart.barColor.WithAlpha(0.18f));
        const float zero = pen.ToScreen(0, layout.zeroY).y;
        // The strips share their edges: smoothed edges would show as seams between them.
        const ImDrawListFlags flags = dl->Flags;
        dl->Flags &= ~ImDrawListFlags_AntiAliasedFill;
        for (size_t i = 1; i < points.size(); ++i)
            dl->AddQuadFilled(points[i - 1], points[i], ImVec2(points[i].x, zero), ImVec2(points[i - 1].x, zero), fill);
        // The flags hold for the whole draw list, so they are put back before anything else is
        // drawn.
        dl->Flags = flags;
        dl->AddPolyline(points.data(), static_cast<int>(points.size()), ToImColor(chart.barColor), 0, 2 * pen.scale);
        // A single point gives neither a strip nor a line, so a dot stands for it.
        if (points.size() == 1) dl->AddCircleFilled(points[0], 3 * pen.scale, ToImColor(chart.barColor));
        // Highlighted points come last, on top of the line and its fill.
        for (size_t i = 0; i < points.size(); ++i)
            if (layout.marks[i].highlighted)
                dl->AddCircleFilled(points[i], 4.5f * pen.scale, ToImColor(chart.highlightColor));
    }

    if (!pen.text) return;
    for (const auto& label : layout.labels) pen.text(label.text, label.rect, size, chart.labelColor, TextAlign::Center);
    if (!layout.highlight.text.empty()) {
        const Rect& r = layout.highlight.rect;
        // The plate goes over the line but under the text that follows, and a fully transparent
        // plate colour turns it off.
        if (chart.plateColor.a > 0 && layout.style == ChartStyle::Line)
            dl->AddRectFilled(pen.ToScreen(r.x, r.y), pen.ToScreen(r.x + r.w, r.y + r.h), ToImColor(chart.plateColor),
                              4 * pen.scale);
        pen.text(layout.highlight.text, r, size, chart.highlightColor, TextAlign::Center);
    }
}
