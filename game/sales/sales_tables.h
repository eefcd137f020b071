// The tables of the sales model. Rating bands are half-open: (4, 7] is above 4 and at most 7.
#pragma once

#include <optional>
#include <string>

// Added to half the rating sum by the computer the player owns: the laptop 1.5 (whatever else), else the
// desktop computer 3.
double ComputerRatingBonus(bool laptop, bool desktop);
// Follow-up copies are multiplied by 1.5 with the television.
double TelevisionFactor(bool television);

// Sales days by the provisional rating set when development started: 6, 12, 18 or 24; none for a rating that is
// not a number.
std::optional<int> SalesDaysFor(double provisionalRating);

// Company experience a title earns by its rating; none for a rating of 0 or less.
std::optional<int> CompanyXpFor(double rating);

// The price bands 0-26, 27-69, 70-99, 100-113 and 114-133 yuan (index 0..4); none outside 0..133.
std::optional<int> PriceBandOf(int price);
// The yuan a band spans, as the price panel shows it ("27–69 元" in Chinese); "" for another index.
std::string PriceBandRange(int band);
// The highest price of a band (69 for 27–69); none for another index.
std::optional<int> PriceBandTop(int band);
struct PriceCell {
    double factor;  // price factor of the first-day sales
    double heat;    // added to the title's heat
};
std::optional<PriceCell> PriceCellFor(int price, double rating);

// Sales multiplier of the technique level 1..10.
std::optional<double> TechniqueMultiplier(int level);
// Divisors of the first-day sales and of each follow-up step.
double FirstDayDivisor(double rating);
double FollowUpDivisor(double rating);
// Fans won per follow-up copy, before the company's fan bonus, and the story level's bonus to it.
double FanRate(double rating, bool company);
double StoryFanBonus(int level, bool company);
