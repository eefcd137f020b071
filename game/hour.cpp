/*
 * Advances the calendar by an hour, runs the sales step at hour 12 and closes the day at hour 24.
 * PlayClockHour adds the counting of play time to that, while PlayDevelopmentStep only moves the
 * development run.
 */
#include "game/hour.h"

#include "game/career/career.h"
#include "game/core/controller_call.h"
#include "game/core/global_controller.h"
#include "game/core/save_controller.h"
#include "game/development/development_run.h"
#include "game/development/permit.h"
#include "game/household/shop.h"
#include "game/progress/statistics.h"
#include "game/sales/promotion.h"
#include "game/sales/sales_model.h"

namespace {
constexpr int kMiddayHour = 12, kLastHour = 24;

void EndDay(GlobalController& g, PlayerData& d) {
    if (d.Money < 0) g.pochanchuli();
    if (d.ShiFouZhengZaiFaShou) {
        CountDownPromotionDay(d);
        With<MoneyJiSuan>([&d](auto& c) {
            c.UpdataBar_shoumai(static_cast<float>(d.GameShouMaiChiXuTianShu), d.Gameshouwmaichuxutianshu_Max);
            c.ShengYuFenShu();
            c.EveryDayBaoCun();
        });
        SaveUnlessDeveloping(d);
    }
    RestOvernight(d);
    CountPermitDay(d);
    // Comes last so that the save holds the night's rest and the permit's day; a finished game is
    // not written.
    if (!d.GameOver) With<SavaController>([](auto& c) { c.Save(); });
}
}  // namespace

void PlayHour(GlobalController& g) {
    PlayerData& d = *g.Data;
    g.AdvanceHour();
    // AdvanceHour has already run, so this tests the new hour. EndDay calls ShengYuFenShu as well,
    // which gives a title on sale two sales steps a day.
    if (d.DateTime_Ri == kMiddayHour && d.ShiFouZhengZaiFaShou) With<MoneyJiSuan>([](auto& c) { c.ShengYuFenShu(); });
    if (d.DateTime_Ri == kLastHour) EndDay(g, d);
    g.ShowDate();
}

void PlayClockHour(GlobalController& g) {
    PlayHour(g);
    With<StatisticController>([](auto& c) { c.UpdateTime(); });
    With<CareerController>([](auto& c) { c.HourPlayed(); });
}

void PlayDevelopmentStep(GlobalController&) {
    With<UIProgressBar>([](auto& c) { c.Chuagnzuo_jindutiao(); });
}
