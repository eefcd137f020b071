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

// The units a pack gives: English shortens in thousands (K, M, B, T, each below 1000) and reads past T as a power
// of ten, with the same whole numbers below 100000 and the same ten-character bound as Chinese.
class EnglishFigures : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(ParseFigureUnits("1e3 K 1; 1e6 M 2; 1e9 B 2; 1e12 T 2", "1000", units_, why)) << why;
        UseFigureUnits(units_);
    }
    void TearDown() override { UseFigureUnits(ChineseFigureUnits()); }
    FigureUnits units_;
};

TEST_F(EnglishFigures, ShortenInThousandsThenAPowerOfTen) {
    const struct {
        double v;
        const char* out;
    } cases[] = {
        {0, "0"},
        {99999, "99999"},
        {99999.6, "100K"},
        {100000, "100K"},
        {123456, "123.5K"},
        {-155000, "-155K"},
        {999949, "999.9K"},
        {999950, "1M"},  // 999.95K would round to the unit's limit
        {1234567, "1.23M"},
        {250000000, "250M"},
        {999999999, "1B"},
        {2147483647, "2.15B"},
        {1.5e13, "15T"},
        {999.994e12, "999.99T"},
        {999.995e12, "1e15"},
        {1.23e16, "1.23e16"},
        {-1e300, "-1e300"},
        {std::nan(""), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(CompactFigure(c.v), c.out) << c.v;
    for (double v = 1; v < 1e300; v *= 7.3) EXPECT_LE(CompactFigure(-v).size(), 10u) << v;
    EXPECT_EQ(PlainFigure(94000), "94000");
    EXPECT_EQ(PlainFigure(2147483647), "2.15B");
    EXPECT_EQ(ConditionFigures(199960, 200000), std::make_pair(std::string("199960"), std::string("200000")));
    EXPECT_EQ(ConditionFigures(199940, 200000), std::make_pair(std::string("199.9K"), std::string("200K")));
}

// A pack's units that do not read are refused with the reason, and the units in use stay as they were.
TEST(TextFormat, FigureUnitsThatDoNotReadAreRefused) {
    const struct {
        const char *units, *limit, *why;
    } cases[] = {
        {"1e4 万 1", "ten", "limit"},      {"1e4 万 1", "5", "limit"},
        {"", "10000", "no unit"},          {"1e4 万", "10000", "1e4 万"},
        {"1e4 万 4", "10000", "1e4 万 4"}, {"1e8 亿 2; 1e4 万 1", "10000", "1e4 万 1"},  // sizes must rise
        {"big 万 1", "10000", "big 万 1"}, {"-1e4 万 1", "10000", "-1e4 万 1"},
    };
    for (const auto& c : cases) {
        FigureUnits units = ChineseFigureUnits();
        std::string why;
        EXPECT_FALSE(ParseFigureUnits(c.units, c.limit, units, why)) << c.units;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_EQ(units.units.size(), 3u);
    }
    FigureUnits units;
    std::string why;
    ASSERT_TRUE(ParseFigureUnits(" 1e4  万 1 ;1e8 亿 2; ", "1e4", units, why)) << why;
    ASSERT_EQ(units.units.size(), 2u);
    EXPECT_EQ(units.units[0].suffix, "万");
    EXPECT_EQ(units.units[1].decimals, 2);
    EXPECT_EQ(units.limit, 1e4);
}
