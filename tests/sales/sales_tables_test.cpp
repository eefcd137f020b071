// The tables and number rules of the sales model at their band edges.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/resources.h"
#include "game/core/language.h"
#include "game/sales/promotion.h"
#include "game/sales/sales_numbers.h"
#include "game/sales/sales_tables.h"

namespace {

// Two steps decide these results: the value is narrowed to float, then a tie goes to the even
// neighbour. 206.25 * 30 is exactly 6187.5 and gives 6188, while 2.5 gives 2 and -2.5 gives -2. A
// round-half-up rule would still pass 3.5 and 6187.5, so the 2.5 row is the one that catches it.
TEST(SalesNumbers, RoundingGoesThroughSinglePrecisionWithHalvesToEven) {
    const struct {
        double got, expected;
    } cases[] = {
        {R(2.5), 2},
        {R(3.5), 4},
        {R(6187.5), 6188},
        {R(14.7015), 15},
        {R(-2.5), -2},
        // 16777217 has no single-precision form: it becomes 16777216 first.
        {R(16777217), 16777216},
        {R32Product(206.25, 30), 6188},
        {R32Product(81.675, 30), 2450},
        {R32Sum(81.675, 206.25), 288},
        {R32Diff(100000.5, 0.5), 100000},
    };
    // Exact comparison is right here, because the rounded results are whole numbers that a double
    // holds without error.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(SalesNumbers, TextForms) {
    EXPECT_EQ(DecimalText(2.5), "2.5");
    EXPECT_EQ(DecimalText(7), "7");
    // Fractions such as 0.15 have no exact binary form, so the sum may be off in its last digits;
    // the text must still come out as the short decimal.
    EXPECT_EQ(DecimalText(0.15 + 0.3 + 3.6), "4.05");
    EXPECT_EQ(DecimalText(12.5), "12.5");
    EXPECT_EQ(CompactFigure(288), "288");
    EXPECT_EQ(CompactFigure(99999), "99999");
    // From here the figure is scaled and keeps one decimal: 123456 / 10000 = 12.3456 shows as
    // 12.3万, and 250000000 / 100000000 shows as 2.5亿. A figure of 99999 is still written out in
    // full.
    EXPECT_EQ(CompactFigure(123456), "12.3万");
    EXPECT_EQ(CompactFigure(250000000), "2.5亿");
}

// An upper edge belongs to its own band: 3 still gives 6 days and 3.0001 gives 12. A negative
// rating falls into the first band, but NaN compares false with everything and must end in no
// value rather than in the last band.
TEST(SalesTables, SalesDaysFollowTheProvisionalRating) {
    const struct {
        double rating;
        std::optional<int> days;
    } cases[] = {{0, 6},
                 {3, 6},
                 {3.0001, 12},
                 {4.5, 12},
                 {7, 12},
                 {7.01, 18},
                 {10, 18},
                 {10.01, 24},
                 {40, 24},
                 {-1, 6},
                 {std::numeric_limits<double>::quiet_NaN(), std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(SalesDaysFor(c.rating), c.days) << c.rating;
}

// Price picks the row and rating the column, with the upper edge of each inside the lower band: at
// price 27, rating 4 gives 0.5 and 4.01 gives 0.7. Outside 0 to 133 there is no cell, so factor
// and heat are both empty.
TEST(SalesTables, PriceFactorAndHeatByPriceBandAndRating) {
    const struct {
        int price;
        double rating;
        std::optional<double> factor, heat;
    } cases[] = {
        {0, 3, 1, 2.5},
        {26, 3, 1, 2.5},
        {26, 8.5, 1, 3.5},
        {26, 14, 1, 4},
        {27, 3, 0.5, 2},
        {27, 4, 0.5, 2},
        {27, 4.01, 0.7, 2.5},
        {69, 7.5, 0.9, 3},
        {70, 4, 0.4, 1.5},
        {99, 9, 0.8, 3},
        {100, 2, 0.3, 1},
        {113, 11, 0.9, 3.5},
        {114, 4, 0.2, 0.5},
        {114, 13, 0.9, 4},
        {133, 13.5, 1, 4.5},
        {134, 5, std::nullopt, std::nullopt},
        {-1, 5, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + " yuan, rating " + std::to_string(c.rating));
        const auto cell = PriceCellFor(c.price, c.rating);
        // This has to be an ASSERT: if a cell came back for a row without expected values, the
        // dereferences below would read empty optionals.
        ASSERT_EQ(cell.has_value(), c.factor.has_value());
        if (!cell) continue;
        EXPECT_DOUBLE_EQ(cell->factor, *c.factor);
        EXPECT_DOUBLE_EQ(cell->heat, *c.heat);
    }
    // Both sides of each price edge are listed. Band 0 is a real band, so a price out of range has
    // to give an empty optional and not 0.
    const struct {
        int price;
        std::optional<int> band;
    } bands[] = {{0, 0},
                 {26, 0},
                 {27, 1},
                 {69, 1},
                 {70, 2},
                 {99, 2},
                 {100, 3},
                 {113, 3},
                 {114, 4},
                 {133, 4},
                 {134, std::nullopt},
                 {-1, std::nullopt}};
    for (const auto& b : bands) EXPECT_EQ(PriceBandOf(b.price), b.band) << b.price;
}

// The two divisors do not share their edges: 4 and 4.5 both divide the first day by 400, but the
// follow-up divisor goes from 20 to 30. It also falls again, to 15 just above 6, so it can't be
// replaced by a rising formula.
TEST(SalesTables, DivisorsTakeTheLowerBandAtAnEdge) {
    const struct {
        double rating, firstDay, followUp;
    } cases[] = {{0, 200, 10}, {2, 200, 10},    {2.01, 400, 20}, {4, 400, 20},   {4.5, 400, 30},
                 {6, 400, 30}, {6.01, 450, 15}, {9, 450, 15},    {9.5, 450, 20}, {14, 450, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(FirstDayDivisor(c.rating), c.firstDay) << c.rating;
        EXPECT_EQ(FollowUpDivisor(c.rating), c.followUp) << c.rating;
    }
}

// The optionals are compared exactly, so a multiplier worked out by arithmetic could fail on its
// last bit where a table literal passes. Levels 0 and 11 lie just outside the range and have no
// multiplier.
TEST(SalesTables, TechniqueMultiplierByLevel) {
    const struct {
        int level;
        std::optional<double> multiplier;
    } cases[] = {{1, 1.10}, {4, 1.20}, {7, 1.29}, {10, 1.38}, {0, std::nullopt}, {11, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(TechniqueMultiplier(c.level), c.multiplier) << c.level;
}

// A company works in opposite directions here: it lowers the fan rate at ratings 3 and 4 (0.16 to
// 0.13), yet raises the story bonus at level 6 (0.11 to 0.12) and level 10 (0.16 to 0.20). A story
// level out of range gives a bonus of 0, not an empty value.
TEST(SalesTables, FanRateAndStoryBonusWithAndWithoutACompany) {
    const struct {
        double rating, alone, company;
    } rates[] = {{2, 0.13, 0.13}, {3, 0.16, 0.13},   {4, 0.16, 0.13},  {4.5, 0.19, 0.19},
                 {8, 0.22, 0.22}, {9.5, 0.24, 0.24}, {13, 0.27, 0.27}, {14, 0.28, 0.28}};
    for (const auto& r : rates) {
        EXPECT_DOUBLE_EQ(FanRate(r.rating, false), r.alone) << r.rating;
        EXPECT_DOUBLE_EQ(FanRate(r.rating, true), r.company) << r.rating;
    }
    const struct {
        int level;
        double alone, company;
    } story[] = {{1, 0.02, 0.02}, {5, 0.10, 0.10}, {6, 0.11, 0.12}, {10, 0.16, 0.20}, {0, 0, 0}, {11, 0, 0}};
    for (const auto& s : story) {
        EXPECT_DOUBLE_EQ(StoryFanBonus(s.level, false), s.alone) << s.level;
        EXPECT_DOUBLE_EQ(StoryFanBonus(s.level, true), s.company) << s.level;
    }
}

// A rating of 0 or less earns no value at all, which differs from earning 0; 0.5 already gives 10.
// Upper edges stay in the lower band, so 7 gives 15 and 7.5 gives 20.
TEST(SalesTables, CompanyExperienceByRating) {
    const struct {
        double rating;
        std::optional<int> xp;
    } cases[] = {{0, std::nullopt}, {-1, std::nullopt}, {0.5, 10},  {4, 10},  {4.5, 15}, {7, 15}, {7.5, 20},
                 {9, 20},           {12, 35},           {12.5, 50}, {15, 50}, {15.5, 70}};
    for (const auto& c : cases) EXPECT_EQ(CompanyXpFor(c.rating), c.xp) << c.rating;
}

TEST(SalesTables, SelfMediaEffectFollowsTheFansBands) {
    // The effect line comes from the shipped packs.
    Resources::SetRoot(std::filesystem::path(SOLODEV_TEST_DIR).parent_path() / "assets");
    // The controller is a temporary, so the loaded pack has to live outside it for
    // SelfMediaEffectText to find it later.
    LanguageController().LoadLanguagePack();
    const struct {
        int64_t fans;
        double added;
        const char* text;
    } effects[] = {{0, 0.1, "销量增加10%"},     {1000, 0.1, "销量增加10%"},  {1001, 0.2, "销量增加20%"},
                   {15001, 0.4, "销量增加40%"}, {20000, 0.4, "销量增加40%"}, {300000, 0.7, "销量增加70%"},
                   {300001, 0.8, "销量增加80%"}};
    // The number and the text are checked side by side because they must agree: 1001 fans add 0.2,
    // shown as 20%, while 1000 fans still add 0.1.
    for (const auto& e : effects) {
        EXPECT_DOUBLE_EQ(SelfMediaEffectFor(e.fans).added, e.added) << e.fans;
        EXPECT_EQ(SelfMediaEffectText(e.fans), e.text) << e.fans;
    }
}

}  // namespace
