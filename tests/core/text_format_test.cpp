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
    EXPECT_EQ(ShortestNumber(94000.0), "94000");
    EXPECT_EQ(ShortestNumber(0.6f), "0.6");
    // Money is shown in plain digits, without an exponent.
    EXPECT_EQ(ShortestNumber(100000.0), "100000");
    EXPECT_EQ(ShortestNumber(-2e7), "-20000000");
    EXPECT_EQ(ShortestNumber(1e-300).size(), 302u);
}
