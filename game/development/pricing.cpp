/*
 * Runs the pricing of a finished title, from opening the panel to putting the title on sale.
 * moneyPanel stops time, places the slider at the forecast's best price and fills the read-out;
 * slider moves and band clicks then refresh it through HuaDongTiao. jiageshezhiWancheng stores the
 * price in the record, restarts time and takes the sales model through its launch steps. Their
 * order matters, because those steps and the final save work on the record as filled so far.
 */
#include "game/development/pricing.h"

#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/saturating.h"
#include "engine/time.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/language.h"
#include "game/core/player_data.h"
#include "game/core/save_controller.h"
#include "game/core/text_format.h"
#include "game/core/widget_helpers.h"
#include "game/development/development_panels.h"
#include "game/development/development_run.h"
#include "game/sales/promotion.h"
#include "game/sales/sales_forecast.h"
#include "game/sales/sales_model.h"
#include "game/sales/sales_tables.h"

namespace {
constexpr int kCountdownAfterRelease = 6;
}  // namespace

void JinDuTiaoPanel::moneyPanel() {
    data = CurrentRecord();
    SetActive(MoneyShezhi_panel, true);
    // Time stays stopped until jiageshezhiWancheng sets the scale back to 1.
    Time::timeScale = 0;
    if (!data || !TuoDongTiao) return;
    // The slider starts where the title in hand earns the most, which a newcomer can simply confirm.
    const SalesForecaster forecast(*data);
    // Set without notifying, so HuaDongTiao does not run by itself and is called below.
    TuoDongTiao->SetValueWithoutNotify(static_cast<float>(forecast.BestPrice(data->GameZengjiaXiaoLiang)));
    With<MoneyJinDuTiao>([](auto& readout) {
        readout.ShowBandEstimates();
        readout.HuaDongTiao();
    });
}

void JinDuTiaoPanel::jiageshezhiWancheng() {
    data = CurrentRecord();
    if (!data) return;
    PlayerData& d = *data;
    With<PanelOpenClose>([](auto& c) { c.yanfazhongText_B(); });
    With<TuiGuang>([&d](auto& c) {
        c.TuiGuangShow();
        c.TuiguagnButtonClose();
        d.TuiGuangShengYuDay = kCountdownAfterRelease;
        c.TuiguagnText();
    });
    // When no sales days are found for the score, both fields keep their earlier values; otherwise
    // remaining days and maximum start out equal.
    if (const auto days = SalesDaysFor(d.AYouXiPingFen))
        d.GameShouMaiChiXuTianShu = d.Gameshouwmaichuxutianshu_Max = *days;
    // Drops any fraction, so 29.9 becomes 29; with no slider the price is 0.
    d.LinShiShouJia = TuoDongTiao ? SaturatingCast<int>(std::trunc(TuoDongTiao->value())) : 0;
    Debug::Log("现在设置的价格是多少++++++" + std::to_string(d.LinShiShouJia));
    SetActive(MoneyShezhi_panel, false);
    Time::timeScale = 1;
    auto* bar = UIProgressBar::Instance();
    if (bar) bar->UpdataBar(static_cast<float>(d.CurrentTime), d.MaxTime);
    auto* model = MoneyJiSuan::Instance();
    if (model) SetText(model->PingFenShow, ShortestNumber(d.MainTypeLevelNow));
    if (model) model->AGamePingFen();
    Debug::Log("现在价格等级是多少" + ShortestNumber(d.AYouXiPingFen));
    if (model) {
        model->Ajiage();
        model->MoneySuanFa();
    }
    d.ShiFouZhengZaiFaShou = true;
    With<TuiGuang>([](auto& c) { c.TuiguagnText(); });
    if (model) model->UpdataBar_shoumai(static_cast<float>(d.GameShouMaiChiXuTianShu), d.Gameshouwmaichuxutianshu_Max);
    if (model) model->ShengYuFenShu();
    if (model) model->EveryDayBaoCun();
    // Saved last, so that the save includes the price, the on-sale flag and what the launch steps
    // wrote.
    SaveUnlessDeveloping(d);
}

void MoneyJinDuTiao::Start() { HuaDongTiao(); }

void MoneyJinDuTiao::ChooseBand(int band) {
    // Unlike the opening of the panel, this notifies, so the slider's listener updates price, band
    // and estimate. A band without a top price changes nothing.
    if (const auto top = PriceBandTop(band); top && TuoDongTiao) TuoDongTiao->SetValue(static_cast<float>(*top));
}

void PriceBandChip::Click() {
    if (readout) readout->ChooseBand(band);
}

void MoneyJinDuTiao::HuaDongTiao() {
    if (!TuoDongTiao) return;
    const float value = TuoDongTiao->value();
    SetText(MoneyShow, ShortestNumber(value));
    // The band is looked up for the whole-number price. If there is none, all five markers go dark
    // and the text says the price is out of the bands.
    const auto band = PriceBandOf(SaturatingCast<int>(std::trunc(value)));
    for (int i = 0; i < 5; ++i) SetActive(JiaGeDuan[i], band && *band == i);
    SetText(JiaGeDuanText, band ? Tr("Dev_PriceBand", {PriceBandRange(*band)}) : Tr("Dev_OutOfBands"));
    const PlayerData* d = CurrentRecord();
    // The estimate is written only while a title awaits release; otherwise its text stays as it
    // was.
    if (d && Estimate && AwaitsRelease(*d)) {
        const SaleForecast f = SalesForecaster(*d).At(static_cast<int>(std::trunc(value)), d->GameZengjiaXiaoLiang);
        Estimate->text = Tr("Dev_PriceEstimate", {CompactFigure(f.net), CompactFigure(f.copies)});
    }
}

void MoneyJinDuTiao::ShowBandEstimates() {
    const PlayerData* d = CurrentRecord();
    if (!d) return;
    const SalesForecaster forecast(*d);
    const double promotion = d->GameZengjiaXiaoLiang;
    int best = 0;
    double nets[5];
    for (int band = 0; band < 5; ++band) {
        // Relies on PriceBandTop having a value for every band from 0 to 4, as the result is used
        // unchecked.
        nets[band] = forecast.At(*PriceBandTop(band), promotion).net;
        // The strict comparison keeps the lower band on a tie: nets of 5, 9, 9, 4 and 1 mark band
        // 1.
        if (nets[band] > nets[best]) best = band;
        SetText(BandEstimate[band], Tr("Dev_BandEstimate", {CompactFigure(nets[band])}));
    }
    for (int band = 0; band < 5; ++band) SetActive(BandBest[band], band == best);
}
