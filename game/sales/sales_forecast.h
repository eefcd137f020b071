// What the title in hand is likely to earn, for the hints of the price and promotion panels: the sales model's
// own steps run on a copy of the record, from the launch (or, for a title already on sale, from this hour) to
// the end of the sale, with the calendar's two steps a day and its promotion countdown. Nothing of the game
// changes.
#pragma once

#include "game/core/player_data.h"

struct SaleForecast {
    double revenue = 0;  // every yuan the (rest of the) sale pays
    double net = 0;      // the same less the platform's share charged at its end
    double copies = 0;
    double fans = 0;
};

class SalesForecaster {
public:
    explicit SalesForecaster(const PlayerData& d);
    // At `price` (yuan a copy), with the promotion multiplier `promotion` for the promotion's days.
    SaleForecast At(int price, double promotion) const;
    // The price that nets the most. Within a band the share of buyers and the heat are the same, so the band's
    // highest price earns the most of it: the answer is one of the five bands' highest prices (PriceBandTop).
    int BestPrice(double promotion) const;

private:
    PlayerData base_;  // the record without its archive, which no step reads
};
