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

// A text wider or taller than its box is drawn smaller, down to three quarters of its size; past that it is cut,
// its last line ending in "…", and said to be cut. Each Chinese character is `size` wide here, each Latin one half.
TEST(TextLayout, ATextThatDoesNotFitIsDrawnSmallerElseCut) {
    const auto advanceAt = [](float size) { return [size](uint32_t cp) { return cp < 0x80 ? size / 2 : size; }; };
    const struct {
        const char* text;
        text_layout::Box box;
        float size;
        float fitted;
        bool cut;
        std::vector<std::string> lines;
    } cases[] = {
        {"12.3万", {60, 20}, 20, 20, false, {"12.3万"}},
        {"1.29e21", {60, 20}, 20, 60 / 70.0f * 20, false, {"1.29e21"}},  // in proportion
        {"-9876.54万亿", {80, 20}, 20, 15, true, {"-9876.54…"}},         // two thirds would fit: too small
        {"一\n二三四", {30, 5}, 10, 10, false, {"一", "二三四"}},        // lines of their own need only the width
        {"独立游戏工作室", {30, 31, true}, 10, 10, false, {"独立游", "戏工作", "室"}},
        {"独立游戏工作室", {30, 26, true}, 10, 8.5f, false, {"独立游", "戏工作", "室"}},  // at a step of 5%
        {"独立游戏工作室", {30, 12, true}, 10, 7.5f, true, {"独立游…"}},
        {"abcdef", {20, 20, false, false}, 10, 10, true, {"ab…"}},  // a name in a list is cut at once
        {"", {20, 20, true}, 10, 10, false, {""}},
    };
    for (const auto& c : cases) {
        const text_layout::Fitted fit = text_layout::Fit(c.text, c.box, c.size, advanceAt);
        EXPECT_NEAR(fit.size, c.fitted, 1e-4) << c.text << " in " << c.box.width << "x" << c.box.height;
        EXPECT_EQ(fit.cut, c.cut) << c.text << " in " << c.box.width << "x" << c.box.height;
        EXPECT_EQ(fit.lines, c.lines) << c.text << " in " << c.box.width << "x" << c.box.height;
    }
}

TEST(TextLayout, ALineThatDoesNotFitEndsInAnEllipsis) {
    EXPECT_EQ(text_layout::Ellipsize("剑之旅", 3, Advance), "剑之旅");
    EXPECT_EQ(text_layout::Ellipsize("一二三四五六", 4, Advance), "一二三…");
    EXPECT_EQ(text_layout::Ellipsize("abcdef", 2, Advance), "ab…");
}
}  // namespace
