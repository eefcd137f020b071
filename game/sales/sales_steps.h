// The arithmetic of the sales model on a record, with nothing shown, heard or recorded: the rating, the price's
// factor and heat, the first-day sales, one sales step with its fans and cooling, and the platform's share at the
// end. The live model (sales_model.cpp) runs these on the player's record and shows what they did; the forecast
// (sales_forecast.cpp) runs them on a copy to tell the player what a price or a promotion would earn.
#pragma once

struct PlayerData;

// Half the sum of the genre's mastery value and the four ability scores, plus the computer's bonus.
double RatingSum(const PlayerData& d);
double TitleRating(const PlayerData& d);

struct PriceEffect {
    bool applied = false;  // false for a price outside 0..133: no factor, no heat, no art bonus
    double heatFromPrice = 0, heatFromArt = 0;
};
// The price factor and the heat the price and the art level add.
PriceEffect ApplyPrice(PlayerData& d);
// First-day copies and their payment; returns the yuan paid.
double SellFirstDay(PlayerData& d);
// One sales step's copies and their payment (the heat's loss per step fixed at the first); returns the yuan paid.
double SellStep(PlayerData& d);
// The fans of the step just sold; returns those won.
double WinFans(PlayerData& d);
// The heat cools after a step, and a step at hour 24 counts a sales day down.
void CoolAndCountDay(PlayerData& d);
// The platform's share of the sale's revenue, charged when the sale ends; returns the yuan charged.
double ChargePlatformShare(PlayerData& d);
