// The chart widget's value axis and layout: round steps that hold every value and 0, bars on the right side of
// the zero line, labels that do not overlap, the picked-out value, and series that would break naive scaling.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/chart.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The area starts at 10, 20 and not at 0, 0, so a layout that left out the area's own origin would
// fail the edge checks below.
constexpr Rect kArea{10, 20, 400, 180};

// Divides out the power of ten at or below the step and compares what is left with the round
// factors: 2.5e11 has magnitude 1e11 and factor 2.5. The factor 10 catches a step whose logarithm
// lands just under a whole number. The tolerance is relative, so it serves 0.2 and 2.5e11 alike.
// The step must be above 0, since it goes through a logarithm.
bool RoundStep(double step) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(step)));
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (std::fabs(step - f * magnitude) <= 1e-9 * step) return true;
    return false;
}

// Labels the values "1" to "n" in order, so the last label equals the number of values; the
// thinning test relies on that.
Chart MakeChart(std::vector<double> values, bool wholeNumbers = true) {
    Chart chart;
    chart.values = std::move(values);
    chart.wholeNumbers = wholeNumbers;
    for (size_t i = 0; i < chart.values.size(); ++i) chart.labels.push_back(std::to_string(i + 1));
    return chart;
}

struct AxisCase {
    const char* what;
    std::vector<double> values;
    bool wholeNumbers;
    double min, max, step;
};

TEST(ChartTest, TheValueAxisHoldsEveryValueAndZeroInRoundSteps) {
    // The expected steps are a quarter of the span, raised to the next round number, and the ends
    // then go out to multiples of it. For 7 that is 1.75, so step 2 and top 8; for -5 to 10 it is
    // 3.75, so step 5. Three fives give 1.25, which becomes 2, and the axis ends at 6.
    const AxisCase cases[] = {
        {"no values", {}, true, 0, 1, 1},
        {"one value", {7}, true, 0, 8, 2},
        {"all equal", {5, 5, 5}, true, 0, 6, 2},
        {"all zero", {0, 0, 0}, true, 0, 1, 1},
        {"small whole numbers", {1, 3, 2}, true, 0, 3, 1},
        {"fractions", {0.3, 0.7}, false, 0, 0.8, 0.2},
        {"very large", {1e12, 3e11}, true, 0, 1e12, 2.5e11},
        {"negative and positive", {-5, 10}, true, -5, 10, 5},
        {"all negative", {-3, -8}, true, -8, 0, 2},
        {"not finite counts as 0", {kNaN, kInf, 4, -kInf}, true, 0, 4, 1},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ChartAxis axis = ChartAxisFor(c.values, c.wholeNumbers, 4);
        EXPECT_DOUBLE_EQ(axis.min, c.min);
        EXPECT_DOUBLE_EQ(axis.max, c.max);
        EXPECT_DOUBLE_EQ(axis.step, c.step);
        // Stops the test here if ticks are missing, because front() and back() below are undefined
        // on an empty list.
        ASSERT_GE(axis.ticks.size(), 2u);
        EXPECT_LE(axis.ticks.size(), 5u);  // at most four steps
        EXPECT_DOUBLE_EQ(axis.ticks.front(), axis.min);
        EXPECT_DOUBLE_EQ(axis.ticks.back(), axis.max);
        EXPECT_TRUE(RoundStep(axis.step));
        // The comparison is exact: a tick that adding up steps had left at 1e-17 would not count
        // as the zero line.
        bool zero = false;
        for (double t : axis.ticks) zero = zero || t == 0;
        EXPECT_TRUE(zero);
    }
}

TEST(ChartTest, ValuesBeyondAnyFigureStillGiveAFiniteAxis) {
    // Rounding up is what can overflow here: a quarter of 1.7e308 is 4.25e307, the next round step
    // is 5e307, and four of those make 2e308, above the largest double.
    for (double huge : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 1.7e308}) {
        const ChartAxis axis = ChartAxisFor({huge, 1}, true, 4);
        EXPECT_TRUE(std::isfinite(axis.min) && std::isfinite(axis.max) && std::isfinite(axis.step)) << huge;
        EXPECT_LE(axis.ticks.size(), 5u);
        // A finite axis is not enough, as the layout still scales the values into the plot; one
        // infinite or undefined height would spoil the drawing.
        const ChartLayout layout = LayoutChart(MakeChart({huge, 1}), kArea);
        for (const auto& mark : layout.marks) EXPECT_TRUE(std::isfinite(mark.bar.h) && std::isfinite(mark.point.y));
    }
}

TEST(ChartTest, BarsStandOnTheZeroLineInsideThePlot) {
    const Chart chart = MakeChart({4, -2, 0, 8});
    const ChartLayout layout = LayoutChart(chart, kArea);
    ASSERT_FALSE(layout.empty);
    ASSERT_EQ(layout.marks.size(), 4u);
    const Rect& plot = layout.plot;
    EXPECT_GE(plot.x, kArea.x + layout.tickLabelWidth);
    EXPECT_LE(plot.x + plot.w, kArea.x + kArea.w);
    EXPECT_LE(plot.y + plot.h, kArea.y + kArea.h);
    // Positive bars end at the zero line from above, the negative one hangs below it, 0 has no height.
    EXPECT_FLOAT_EQ(layout.marks[0].bar.y + layout.marks[0].bar.h, layout.zeroY);
    EXPECT_FLOAT_EQ(layout.marks[1].bar.y, layout.zeroY);
    EXPECT_FLOAT_EQ(layout.marks[2].bar.h, 0);
    // Heights are measured from the zero line and not from the bottom of the axis, so 8 stands
    // exactly twice as high as 4 although the axis reaches below zero.
    EXPECT_FLOAT_EQ(layout.marks[3].bar.h, 2 * layout.marks[0].bar.h);
    for (const auto& mark : layout.marks) {
        EXPECT_GE(mark.bar.y, plot.y - 0.01f);
        EXPECT_LE(mark.bar.y + mark.bar.h, plot.y + plot.h + 0.01f);
    }
    // Bars go left to right without touching.
    for (size_t i = 1; i < layout.marks.size(); ++i)
        EXPECT_GT(layout.marks[i].bar.x, layout.marks[i - 1].bar.x + layout.marks[i - 1].bar.w);
    // Ticks go up the plot as their values grow.
    for (size_t i = 1; i < layout.ticks.size(); ++i) EXPECT_LT(layout.ticks[i].y, layout.ticks[i - 1].y);
}

TEST(ChartTest, LabelsUseTheGivenNumberStyleAndThePickedValueIsWrittenByItsMark) {
    struct Case {
        const char* what;
        std::vector<double> values;
        int highlight;
        int picked;  // expected index, -1 none
    };
    // Takes either an index or one of the two named choices. An index outside the values picks
    // nothing; it is not moved to the last value.
    const Case cases[] = {
        {"the latest by default", {120000, 3000, 45000}, Chart::kLatest, 2},
        {"a chosen one", {120000, 3000, 45000}, 0, 0},
        {"none", {120000, 3000, 45000}, Chart::kNone, -1},
        {"an index past the end picks none", {1, 2}, 5, -1},
        {"a single value", {5}, Chart::kLatest, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chart chart = MakeChart(c.values);
        chart.highlight = c.highlight;
        // Rounds to thousands and adds a "k", so 45000 reads "45k". The suffix shows that the
        // ticks and the picked value both go through this function.
        chart.format = [](double v) { return std::to_string(static_cast<long long>(std::round(v / 1000))) + "k"; };
        const ChartLayout layout = LayoutChart(chart, kArea);
        for (const auto& tick : layout.ticks) EXPECT_EQ(tick.label.back(), 'k');
        for (size_t i = 0; i < layout.marks.size(); ++i)
            EXPECT_EQ(layout.marks[i].highlighted, static_cast<int>(i) == c.picked) << i;
        if (c.picked < 0) {
            EXPECT_TRUE(layout.highlight.text.empty());
            // Must leave before the lines below, which use the picked index to reach into the
            // values and marks; here it is -1.
            continue;
        }
        EXPECT_EQ(layout.highlight.text, chart.format(c.values[c.picked]));
        const auto& mark = layout.marks[c.picked];
        // The tolerance is a whole label width, which leaves the text room to move sideways from
        // its mark near an edge.
        EXPECT_NEAR(layout.highlight.rect.x + layout.highlight.rect.w / 2, mark.point.x, layout.highlight.rect.w);
        EXPECT_LE(layout.highlight.rect.y + layout.highlight.rect.h, mark.point.y + 0.01f);  // above the bar
        EXPECT_GE(layout.highlight.rect.y, kArea.y);
    }
}

TEST(ChartTest, LabelsUnderACrowdedSeriesAreThinnedAndKeepTheLatest) {
    // In an area 200 wide, 200 values have at most one unit each, far less than a number needs,
    // while three short labels fit with ease.
    for (size_t n : {3u, 25u, 200u}) {
        SCOPED_TRACE(n);
        std::vector<double> values(n, 10);
        const Chart chart = MakeChart(values);
        const ChartLayout layout = LayoutChart(chart, {0, 0, 200, 80});
        ASSERT_FALSE(layout.labels.empty());
        EXPECT_EQ(layout.labels.back().text, std::to_string(n));
        for (size_t i = 1; i < layout.labels.size(); ++i)
            EXPECT_LE(layout.labels[i - 1].rect.x + layout.labels[i - 1].rect.w, layout.labels[i].rect.x + 0.01f);
        // The exact count is checked just for the series where nothing has to go; for the longer
        // ones it depends on how wide the text is.
        if (n == 3) {
            EXPECT_EQ(layout.labels.size(), 3u);
        }
    }
}

TEST(ChartTest, ManyValuesBecomeALineAndNoValuesOnlyTheEmptyText) {
    // Bars are asked for outright, so the line is the layout's own choice: 1000 values in a width
    // of 400 leave less than half a unit each. The values themselves are not thinned, and each
    // keeps its mark.
    Chart many = MakeChart(std::vector<double>(1000, 3));
    many.style = ChartStyle::Bars;
    const ChartLayout line = LayoutChart(many, kArea);
    EXPECT_EQ(line.style, ChartStyle::Line);
    EXPECT_EQ(line.marks.size(), 1000u);

    // Without values the layout sets its empty flag and leaves the lists empty, so a caller has to
    // check the flag before it reaches for a first mark or tick.
    Chart none = MakeChart({});
    none.emptyText = "还没有销售";
    const ChartLayout empty = LayoutChart(none, kArea);
    EXPECT_TRUE(empty.empty);
    EXPECT_TRUE(empty.marks.empty() && empty.ticks.empty() && empty.labels.empty());
}
}  // namespace
