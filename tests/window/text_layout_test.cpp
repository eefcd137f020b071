// Line breaking and shortening of texts, with every Chinese character 1 wide and every Latin one 0.5.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/text_layout.h"

namespace {
float Advance(uint32_t cp) { return cp < 0x80 ? 0.5f : 1.0f; }

TEST(TextLayout, BreaksChineseAnywhereLatinBetweenWordsAndNeverBeforeClosingPunctuation) {
    const struct {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"独立游戏工作室", 3, {"独立游", "戏工作", "室"}},
        {"独立游戏。好", 4, {"独立游戏。", "好"}},  // the full stop stays with its line
        {"ab cd ef", 2.5f, {"ab cd", "ef"}},
        {"ab cdef", 2, {"ab", "cdef"}},  // the word moves whole
        {"第一行\n第二行", 0, {"第一行", "第二行"}},
        {"\n开头", 10, {"", "开头"}},
    };
    for (const auto& c : cases) EXPECT_EQ(text_layout::BreakLines(c.text, c.width, Advance), c.lines) << c.text;
}

// A figure wider than its place is drawn smaller, whole with its unit, rather than cut at the edge.
TEST(TextLayout, ALineThatDoesNotFitIsDrawnSmallerDownToHalfItsSize) {
    const struct {
        const char* text;
        float width, size;
        float fitted;
    } cases[] = {
        {"12.3万", 4, 20, 20},  // 3.5 wide: fits
        {"-9876.54万亿", 4, 20, 4 / 6.0f * 20},
        {"-9876.54万亿", 2, 20, 10},  // a third would fit: half the size is as small as it gets
        {"1.29e21", 3, 20, 3 / 3.5f * 20},
        {"99999", 2.5f, 22, 22},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(text_layout::FittedSize(c.text, c.width, c.size, Advance), c.fitted) << c.text;
}

TEST(TextLayout, ALineThatDoesNotFitEndsInAnEllipsis) {
    EXPECT_EQ(text_layout::Ellipsize("剑之旅", 3, Advance), "剑之旅");
    EXPECT_EQ(text_layout::Ellipsize("一二三四五六", 4, Advance), "一二三…");
    EXPECT_EQ(text_layout::Ellipsize("abcdef", 2, Advance), "ab…");
}
}  // namespace
