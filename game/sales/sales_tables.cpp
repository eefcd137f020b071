/*
 * Turns ratings, prices and ability levels into the factors, divisors and rates of the sales
 * model, from constant tables and without shared state. Ratings go through BandOf, which picks a
 * column by upper edges, while prices go through PriceBandOf, which picks a row; PriceCellFor
 * joins the two. Levels index their tables directly after a range check. Lookups that return an
 * optional leave it to the caller to decide what a missing value means.
 */
#include "game/sales/sales_tables.h"

#include <iterator>
#include <string>

#include "game/core/language.h"

namespace {
// Index of the first band whose upper edge the rating does not pass; `count` when it passes them all.
template <size_t N>
size_t BandOf(double rating, const double (&upperEdges)[N]) {
    // N edges give N + 1 possible results, so each value table needs one entry more than its
    // edges. A rating equal to an edge stays in the lower band, and one that is not a number lands
    // in band 0.
    size_t i = 0;
    while (i < N && rating > upperEdges[i]) ++i;
    return i;
}

// Rating columns of the price table: r <= 4, (4, 7], (7, 8], ... (12, 13], above 13.
constexpr double kPriceRatingEdges[] = {4, 7, 8, 9, 10, 11, 12, 13};
// Rows are price bands, columns rating bands. Price 80 at rating 7.5 is row 2, column 2: factor
// 0.7, heat 2.5.
constexpr PriceCell kPriceTable[5][9] = {
    {{1, 2.5}, {1, 3}, {1, 3.5}, {1, 3.5}, {1, 3.5}, {1, 4}, {1, 4}, {1, 4}, {1, 4}},
    {{0.5, 2}, {0.7, 2.5}, {0.9, 3}, {1, 3.5}, {1, 3.5}, {1, 3.5}, {1, 3.5}, {1, 3.5}, {1, 3.5}},
    {{0.4, 1.5}, {0.6, 2}, {0.7, 2.5}, {0.8, 3}, {1, 3.5}, {1, 3.5}, {1, 3.5}, {1, 3.5}, {1, 3.5}},
    {{0.3, 1}, {0.5, 1.5}, {0.6, 2}, {0.7, 2.5}, {0.8, 3}, {0.9, 3.5}, {1, 4}, {1, 4}, {1, 4}},
    {{0.2, 0.5}, {0.3, 1}, {0.4, 1.5}, {0.5, 2}, {0.6, 2.5}, {0.7, 3}, {0.8, 3.5}, {0.9, 4}, {1, 4.5}},
};
// Inclusive and ascending; PriceBandOf returns the first top that is not below the price, so the
// order matters.
constexpr int kPriceBandTops[] = {26, 69, 99, 113, 133};

constexpr double kXpEdges[] = {4, 7, 9, 12, 15};
constexpr int kXp[] = {10, 15, 20, 35, 50, 70};

constexpr double kTechnique[] = {1.10, 1.14, 1.17, 1.20, 1.23, 1.26, 1.29, 1.32, 1.35, 1.38};

constexpr double kFirstDayEdges[] = {2, 6};
constexpr double kFirstDay[] = {200, 400, 450};
constexpr double kFollowUpEdges[] = {2, 4, 6, 9};
// Not monotonic: the divisor peaks at 30 for ratings in (4, 6] and drops to 15 in (6, 9].
constexpr double kFollowUp[] = {10, 20, 30, 15, 20};

constexpr double kFanEdges[] = {2, 4, 7, 8, 9, 10, 11, 12, 13};
constexpr double kFanRate[] = {0.13, 0.16, 0.19, 0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.28};
// Differs from kFanRate only in the band (2, 4], 0.13 instead of 0.16.
constexpr double kFanRateCompany[] = {0.13, 0.13, 0.19, 0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.28};
constexpr double kStoryBonus[] = {0.02, 0.04, 0.06, 0.08, 0.10, 0.11, 0.12, 0.13, 0.14, 0.16};

bool IsLevel(int level) { return level >= 1 && level <= 10; }
}  // namespace

std::string PriceBandRange(int band) {
    if (band < 0 || band >= 5) return "";
    // Each band starts one above the previous top, so band 2 runs from 69 + 1 = 70 to 99.
    const int bottom = band == 0 ? 0 : kPriceBandTops[band - 1] + 1;
    return Tr("Sales_PriceBandRange", {std::to_string(bottom), std::to_string(kPriceBandTops[band])});
}

double ComputerRatingBonus(bool laptop, bool desktop) {
    if (laptop) return 1.5;
    return desktop ? 3 : 0;
}

double TelevisionFactor(bool television) { return television ? 1.5 : 1; }

std::optional<int> SalesDaysFor(double r) {
    if (r <= 3) return 6;
    if (r > 3 && r <= 7) return 12;
    if (r > 7 && r <= 10) return 18;
    if (r > 10) return 24;
    return std::nullopt;  // not a number
}

std::optional<int> CompanyXpFor(double rating) {
    // Written as a negation so that a rating that is not a number is refused too. A rating of 9.5
    // passes three edges and earns 35.
    if (!(rating > 0)) return std::nullopt;
    return kXp[BandOf(rating, kXpEdges)];
}

std::optional<int> PriceBandTop(int band) {
    if (band < 0 || band >= static_cast<int>(std::size(kPriceBandTops))) return std::nullopt;
    return kPriceBandTops[band];
}

std::optional<int> PriceBandOf(int price) {
    // Without this check a negative price would match band 0.
    if (price < 0) return std::nullopt;
    for (int band = 0; band < static_cast<int>(std::size(kPriceBandTops)); ++band)
        if (price <= kPriceBandTops[band]) return band;
    return std::nullopt;
}

std::optional<PriceCell> PriceCellFor(int price, double rating) {
    const auto band = PriceBandOf(price);
    if (!band) return std::nullopt;
    return kPriceTable[*band][BandOf(rating, kPriceRatingEdges)];
}

std::optional<double> TechniqueMultiplier(int level) {
    if (!IsLevel(level)) return std::nullopt;
    return kTechnique[level - 1];
}

double FirstDayDivisor(double rating) { return kFirstDay[BandOf(rating, kFirstDayEdges)]; }
double FollowUpDivisor(double rating) { return kFollowUp[BandOf(rating, kFollowUpEdges)]; }

double FanRate(double rating, bool company) {
    const size_t band = BandOf(rating, kFanEdges);
    return company ? kFanRateCompany[band] : kFanRate[band];
}

double StoryFanBonus(int level, bool company) {
    if (!IsLevel(level)) return 0;
    // Both give the same bonus up to level 5; at level 8 a company gets 0.16 and a lone developer
    // 0.13.
    return company ? 0.02 * level : kStoryBonus[level - 1];
}
