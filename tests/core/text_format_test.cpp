#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/text_format.h"

TEST(TextFormat, FillsNumberedPlaceholders) {
    const struct {
        const char* pattern;
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {"获得{0}元", {"500"}, "获得500元"},
        {"{1}x{0}{1}", {"a", "b"}, "bxab"},
        {"MSG_GetMoney", {"5"}, "MSG_GetMoney"},  // a missing text: the key stays as it is
        {"{2} {0}", {"x"}, "{2} x"},
        {"{} {x} {", {"x"}, "{} {x} {"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatMessage(c.pattern, c.args), c.out) << c.pattern;
}

TEST(TextFormat, WholeNumbersRoundHalfAwayFromZero) {
    const struct {
        double v;
        const char* out;
    } cases[] = {{15.5, "16"}, {-15.5, "-16"}, {0.4, "0"}, {-0.4, "0"}, {99999, "99999"}, {1e12, "1000000000000"}};
    for (const auto& c : cases) EXPECT_EQ(WholeNumber(c.v), c.out) << c.v;
    // Every digit of the largest amounts, where a short buffer once gave "0".
    EXPECT_EQ(WholeNumber(-1e300).size(), 302u);
    EXPECT_EQ(WholeNumber(1e71).size(), 72u);
    EXPECT_EQ(DecimalText(-1e300).size(), 302u);
    EXPECT_EQ(DecimalText(4.05), "4.05");
}

// Money and other plain amounts are written in decimal digits, never with an exponent.
TEST(TextFormat, PlainAmountsNeverUseAnExponent) {
    const struct {
        double v;
        const char* out;
    } cases[] = {{94000, "94000"},     {100000, "100000"},    {1000000, "1000000"}, {-5000, "-5000"},
                 {-2e7, "-20000000"},  {4.5, "4.5"},          {0.1, "0.1"},         {1e21, "1000000000000000000000"},
                 {0.00001, "0.00001"}, {-1234.25, "-1234.25"}};
    for (const auto& c : cases) EXPECT_EQ(ShortestNumber(c.v), c.out) << c.v;
    EXPECT_EQ(ShortestNumber(1e-300).size(), 302u);
    EXPECT_EQ(ShortestNumber(0.6f), "0.6");
    EXPECT_EQ(ShortestNumber(100000.0f), "100000");
}

// Money, fans and copies on every screen: whole up to 99999, then 万, 亿 and 万亿, then a power of ten, for every
// value the record can hold, each figure at most ten characters and its unit never lost.
TEST(TextFormat, CompactFiguresAreWholeAndLegibleAtEveryMagnitude) {
    const struct {
        double v;
        const char* out;
    } cases[] = {
        {0, "0"},
        {288, "288"},
        {-5000, "-5000"},
        {99999, "99999"},
        {99999.6, "10万"},  // rounding reaches the unit: never "100000"
        {100000, "10万"},
        {109999, "11万"},
        {123456, "12.3万"},
        {155000, "15.5万"},
        {99999999, "1亿"},  // 9999.9999万 would round to the unit's limit
        {100000000, "1亿"},
        {250000000, "2.5亿"},
        {123456789012.0, "1234.57亿"},
        {999999999999.0, "1万亿"},
        {1.5e13, "15万亿"},
        {9.99999e15, "9999.99万亿"},
        {9.999999e15, "1e16"},
        {1.2909598576674e21, "1.29e21"},
        {9223372036854775807.0, "9.22e18"},
        {9.999e20, "1e21"},
        {1e71, "1e71"},
        {-1e300, "-1e300"},
        {1e300, "1e300"},
        {std::numeric_limits<double>::infinity(), "1.8e308"},
        {-std::numeric_limits<double>::infinity(), "-1.8e308"},
        {std::nan(""), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(CompactFigure(c.v), c.out) << c.v;
    for (double v = 1; v < 1e300; v *= 7.3) {
        for (double sign : {1.0, -1.0}) {
            const std::string text = CompactFigure(sign * v);
            // Characters, not bytes: a unit is one or two Chinese characters.
            size_t characters = 0;
            for (unsigned char ch : text) characters += (ch & 0xC0) != 0x80;
            EXPECT_LE(characters, 10u) << text;
            EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        }
    }
}

// Prices and costs keep their plain digits while they are short, and shorten once they would not fit.
TEST(TextFormat, PlainFiguresShortenOnlyWhenLong) {
    EXPECT_EQ(PlainFigure(94000), "94000");
    EXPECT_EQ(PlainFigure(-20000000), "-20000000");
    EXPECT_EQ(PlainFigure(200000), "200000");
    EXPECT_EQ(PlainFigure(2147483647), "21.47亿");
    EXPECT_EQ(PlainFigure(1e21), "1e21");
}

// A condition's figures keep the compact form unless it would show an unmet condition's two figures alike.
TEST(TextFormat, ConditionFiguresShowEnoughDigitsToTellWhyAConditionIsUnmet) {
    const struct {
        double have, need;
        const char *haveText, *needText;
    } cases[] = {
        {199999, 200000, "199999", "200000"},  // both read 20万
        {199960, 200000, "199960", "200000"},  // both read 20万
        {195000, 200000, "19.5万", "20万"},    // the compact form tells them apart
        {150000, 200000, "15万", "20万"},         {200000, 200000, "20万", "20万"},  // met
        {204999, 200000, "20.5万", "20万"},                                          // met
        {200040, 200000, "20万", "20万"},                                            // met, however it reads
        {-5000, 200000, "-5000", "20万"},         {99999, 100000, "99999", "10万"},
        {99999.6, 100000, "99999", "100000"},  // rounds to the need: still short of it
        {4999999, 5000000, "4999999", "5000000"},
    };
    for (const auto& c : cases) {
        const auto [have, need] = ConditionFigures(c.have, c.need);
        EXPECT_EQ(have, c.haveText) << c.have;
        EXPECT_EQ(need, c.needText) << c.have;
    }
}
