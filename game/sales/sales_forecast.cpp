/*
 * Plays a sale forward on a copy of the record and adds up what it brings. A title not yet on sale
 * first goes through the launch steps; then the clock runs hour by hour, selling at 12 and 24,
 * while the days left are not negative. The net is the change in cash once the platform's share is
 * charged. The price search repeats this run for each band.
 */
#include "game/sales/sales_forecast.h"

#include "game/sales/sales_steps.h"
#include "game/sales/sales_tables.h"

namespace {
constexpr int kCountdownAtRelease = 6, kCountdownAfterPromotion = 5;
constexpr int kMaxHours = 24 * 60;  // longer than any sale

// One sales step with its fans and its cooling.
void Step(PlayerData& d, SaleForecast& f) {
    f.revenue += SellStep(d);
    f.fans += WinFans(d);
    CoolAndCountDay(d);
}
}  // namespace

SalesForecaster::SalesForecaster(const PlayerData& d) : base_(d) { base_.mInfoList.clear(); }

SaleForecast SalesForecaster::At(int price, double promotion) const {
    PlayerData d = base_;
    SaleForecast f;
    const double moneyBefore = d.Money;
    d.GameZengjiaXiaoLiang = promotion;
    if (!d.ShiFouZhengZaiFaShou) {
        // The launch sequence of the price panel's confirmation.
        d.TuiGuangShengYuDay = kCountdownAtRelease;
        // Read before the rating below overwrites AYouXiPingFen; without a result the record's own
        // day count stays.
        if (const auto days = SalesDaysFor(d.AYouXiPingFen)) d.GameShouMaiChiXuTianShu = *days;
        d.LinShiShouJia = price;
        d.DangQianZuoPinPingFen = d.AYouXiPingFen = TitleRating(d);
        d.Redukaiguan = true;
        d.HouXuZongMaiChuNum = d.Fans = 0;
        ApplyPrice(d);
        f.revenue += SellFirstDay(d);
        Step(d, f);
    } else {
        // A title on sale skips the launch steps, so `price` has no effect here.
        d.TuiGuangShengYuDay = kCountdownAfterPromotion;
    }
    for (int hour = 0; hour < kMaxHours && d.GameShouMaiChiXuTianShu >= 0; ++hour) {
        d.DateTime_Ri = d.DateTime_Ri >= 24 ? 1 : d.DateTime_Ri + 1;  // the hour after any the record holds
        if (d.DateTime_Ri == 12) Step(d, f);
        if (d.DateTime_Ri == 24) {
            // From a countdown of 5, five day ends bring it to 0; the sixth resets the multiplier
            // before its own step.
            if (d.TuiGuangShengYuDay < 1)
                d.GameZengjiaXiaoLiang = 1;
            else
                d.TuiGuangShengYuDay -= 1;
            Step(d, f);
        }
    }
    f.copies = d.HouXuZongMaiChujiaNum;
    ChargePlatformShare(d);
    f.net = d.Money - moneyBefore;
    return f;
}

int SalesForecaster::BestPrice(double promotion) const {
    int best = *PriceBandTop(0);
    double bestNet = At(best, promotion).net;
    for (int band = 1; band < 5; ++band) {
        const int top = *PriceBandTop(band);
        const double net = At(top, promotion).net;
        // On a tie the lower band's price stays.
        if (net > bestNet) {
            bestNet = net;
            best = top;
        }
    }
    return best;
}
