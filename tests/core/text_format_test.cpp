#include <gtest/gtest.h>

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

// A condition's figures keep the short form unless it would show an unmet condition's two figures alike.
TEST(TextFormat, ConditionFiguresShowEnoughDigitsToTellWhyAConditionIsUnmet) {
    const auto wan = [](double v) { return v < 100000 ? WholeNumber(v) : WholeNumber(v / 10000) + "万"; };
    const struct {
        double have, need;
        const char *haveText, *needText;
    } cases[] = {
        {199999, 200000, "199999", "200000"},                                    // both read 20万
        {195000, 200000, "195000", "200000"}, {150000, 200000, "15万", "20万"},  // the short form tells them apart
        {200000, 200000, "20万", "20万"},                                        // met
        {204999, 200000, "20万", "20万"},                                        // met, however it reads
        {-5000, 200000, "-5000", "20万"},     {99999, 100000, "99999", "10万"},
    };
    for (const auto& c : cases) {
        const auto [have, need] = ConditionFigures(c.have, c.need, wan);
        EXPECT_EQ(have, c.haveText) << c.have;
        EXPECT_EQ(need, c.needText) << c.have;
    }
}
