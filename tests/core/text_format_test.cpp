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
