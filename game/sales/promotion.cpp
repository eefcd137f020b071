#include "game/sales/promotion.h"

#include <cstdint>
#include <iterator>

#include "engine/settings.h"
#include "engine/time.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/language.h"
#include "game/core/ledger.h"
#include "game/core/player_data.h"
#include "game/core/rewarded_video.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"
#include "game/development/pricing.h"
#include "game/sales/sales_forecast.h"

namespace {
constexpr int kCountdownAfterPromotion = 5;

enum Channel { kAdvertising = 1, kStreamer = 2, kWorldwide = 3, kSelfMedia = 4 };
constexpr double kAdvertisingEffect = 0.2, kStreamerEffect = 0.4, kWorldwideEffect = 1.6;

struct SelfMediaBand {
    int64_t upTo;
    SelfMediaEffect effect;
};
constexpr SelfMediaBand kSelfMediaBands[] = {
    {1000, {0.1, 10}},   {5000, {0.2, 20}},   {15000, {0.3, 30}},  {40000, {0.4, 40}},
    {100000, {0.5, 50}}, {150000, {0.6, 60}}, {300000, {0.7, 70}},
};
constexpr SelfMediaEffect kSelfMediaTop{0.8, 80};

// A price that is no whole number within an int's range (a typo of 1e300) keeps the default, with a warning.
int PriceSetting(const char* key, int fallback) { return Settings::GetInt(std::string("promotion.") + key, fallback); }

}  // namespace

SelfMediaEffect SelfMediaEffectFor(int64_t fans) {
    for (const auto& band : kSelfMediaBands)
        if (fans <= band.upTo) return band.effect;
    return kSelfMediaTop;
}

std::string SelfMediaEffectText(int64_t fans) {
    return Tr("Sales_SelfMediaEffect", {std::to_string(SelfMediaEffectFor(fans).percent)});
}

void TuiGuang::TuiGUangPanelShow() {
    const PlayerData* d = CurrentRecord();
    SetActive(TuiGuangPanel_backdrop, true);
    SetActive(TuiGuangPanel, true);
    // A new title must be promoted before it can be priced; a promotion during the sale may be left.
    SetActive(TuiGuangPanel_close, d && !d->shifouweishoucituiguang);
    SetText(tuiguagnxuyaomoney, "0");
    // The cards start unchosen; switching them off chooses nothing.
    for (Toggle* t : {toggles_guagngao, toggles_zhubo, toggles_quanqiu, toggles_zimeiti})
        if (t) t->SetIsOnWithoutNotify(false);
    With<GameTuiGuang>([](auto& c) { c.ClearChoice(); });
    With<ZiMeiTiShow>([](auto& c) { c.ZiMeiTiShoww(); });  // the fans have grown since start-up
    if (d) With<GameTuiGuang>([&](const auto& charge) { ShowChannelEstimates(*d, charge); });
    Time::timeScale = 0;
}

void TuiGuang::ShowChannelEstimates(const PlayerData& d, const GameTuiGuang& charge) {
    const SalesForecaster forecast(d);
    // A title not yet on sale is then priced where it earns the most; one on sale sells the rest of its days.
    const bool onSale = d.ShiFouZhengZaiFaShou;
    const double base = d.GameZengjiaXiaoLiang;
    auto earned = [&](double promotion) {
        return forecast.At(onSale ? d.LinShiShouJia : forecast.BestPrice(promotion), promotion).net;
    };
    const double without = earned(base);
    const double effects[4] = {kAdvertisingEffect, kStreamerEffect, kWorldwideEffect,
                               SelfMediaEffectFor(d.Fans_Num).added};
    const int prices[4] = {charge.Guanggao_Money, charge.Guanggao_Zhubo, charge.Guanggao_Quanqiu,
                           charge.Guanggao_Zimeiti};
    int best = -1;
    double bestGain = 0;
    for (int i = 0; i < 4; ++i) {
        const double added = earned(base + effects[i]) - without;
        const double gain = added - prices[i];
        if (Text* t = ChannelEstimate[i]) {
            t->text = gain > 0 ? Tr("Sales_EstimateGain", {CompactFigure(added)})
                               : Tr("Sales_EstimateLoss", {CompactFigure(added)});
            t->color = gain > 0 ? ui::palette::Secondary : ui::palette::Shortfall;
        }
        // The worldwide campaign pays only after a video watched to the end, and cash must pay a checked price.
        const bool affordable = i == kSelfMedia - 1 || d.Money >= prices[i];
        if (i != kWorldwide - 1 && affordable && gain > bestGain) {
            best = i;
            bestGain = gain;
        }
    }
    for (int i = 0; i < 4; ++i) SetActive(ChannelRecommended[i], i == best);
}

void TuiGuang::TuiGuangPanelClose() {
    SetActive(TuiGuangPanel_backdrop, false);
    SetActive(TuiGuangPanel, false);
    Time::timeScale = 1;
}

void TuiGuang::TuiGuangPanelCancel() {
    if (PlayerData* d = CurrentRecord()) d->Money_YesNo = false;
    TuiGuangPanelClose();
}

void TuiGuang::TuiGuangShow() { SetActive(GameTuiGuang_a, true); }
void TuiGuang::TuiGuangCLose() { SetActive(GameTuiGuang_a, false); }

void TuiGuang::TuiguagnButtonOpen() {
    if (GameTuiGuang_button) GameTuiGuang_button->interactable = true;
}
void TuiGuang::TuiguagnButtonClose() {
    if (GameTuiGuang_button) GameTuiGuang_button->interactable = false;
}

void TuiGuang::TuiguagnText() {
    if (const PlayerData* d = CurrentRecord()) SetText(Tuiguagn_Text, std::to_string(d->TuiGuangShengYuDay));
}

void TuiGuang::ReopenForFinishedTitle() {
    PlayerData* d = CurrentRecord();
    if (!d) return;
    // The cards come back unchosen, so a choice saved with the panel open is not bought by accident.
    d->Money_YesNo = false;
    if (d->shifouweishoucituiguang)
        TuiGUangPanelShow();
    else
        With<JinDuTiaoPanel>([](auto& c) { c.moneyPanel(); });
}

GameTuiGuang::GameTuiGuang()
    : Guanggao_Money(PriceSetting("Guanggao_Money", 20000)),
      Guanggao_Zhubo(PriceSetting("Guanggao_Zhubo", 50000)),
      Guanggao_Quanqiu(PriceSetting("Guanggao_Quanqiu", 150000)),
      Guanggao_Zimeiti(PriceSetting("Guanggao_Zimeiti", 1000)) {}

void GameTuiGuang::Choose(Toggle* toggle, int channel, int price) {
    PlayerData* d = CurrentRecord();
    if (!d) return;
    // Switching a card off keeps the channel chosen before, and the lines go on showing it.
    if (toggle && toggle->isOn()) {
        d->numnum = channel;
        d->MoneyShow_Now = price;
        d->Money_YesNo = d->Money >= price;
        chosen_ = true;
    }
    ShowChoice();
}

void GameTuiGuang::ClearChoice() {
    chosen_ = false;
    ShowChoice();
}

void GameTuiGuang::ShowChoice() {
    const PlayerData* d = CurrentRecord();
    if (!d || !chosen_) {
        SetText(MoneyShow, "0");
        if (MoneyShow) MoneyShow->color = ui::palette::Ink;
        SetText(choiceText, Tr("Sales_PickCard"));
        return;
    }
    SetText(MoneyShow, PlainFigure(d->MoneyShow_Now));
    // Red while the confirmation would be refused: the cash cannot pay it (self-media is always confirmable).
    if (MoneyShow) MoneyShow->color = d->Money_YesNo ? ui::palette::Ink : ui::palette::Shortfall;
    std::string line = Tr("Sales_ChoiceLine", {ChannelName(d->numnum), ChannelEffect(d->numnum, d->Fans_Num)});
    if (d->numnum == kWorldwide) line += Tr("Sales_ChoiceVideoNote");
    if (!d->Money_YesNo) line += Tr("Sales_ChoiceNoCashNote");
    SetText(choiceText, line);
}

void GameTuiGuang::Guanggao_Huafei() { Choose(toggles_guagngao, kAdvertising, Guanggao_Money); }
void GameTuiGuang::Guanggao_Zhubo_Huafei() { Choose(toggles_zhubo, kStreamer, Guanggao_Zhubo); }
void GameTuiGuang::Guanggao_Quanqiu_Huafei() { Choose(toggles_quanqiu, kWorldwide, Guanggao_Quanqiu); }

void GameTuiGuang::ZiMeiTi_Huafei() {
    PlayerData* d = CurrentRecord();
    if (!d) return;
    // Self-media is always confirmable, even when its price takes the cash below zero.
    d->numnum = kSelfMedia;
    d->MoneyShow_Now = Guanggao_Zimeiti;
    d->Money_YesNo = true;
    chosen_ = true;
    SetText(zengjiaxiaoliang, SelfMediaEffectText(d->Fans_Num));
    ShowChoice();
}

void GameTuiGuang::WanchengButton() {
    refusedLastConfirm = false;
    PlayerData* d = CurrentRecord();
    if (!d || !d->Money_YesNo) return;
    if (d->numnum == kWorldwide && !RewardedVideoReady()) {
        // No video can back the campaign: nothing is charged and the player may choose again. Asking the
        // gateway shows its "still loading" notice.
        refusedLastConfirm = true;
        PlayRewardedVideo([] {});
        return;
    }
    d->Money -= d->MoneyShow_Now;
    RecordMoney(*d, MoneyCategory::Promotion, -static_cast<double>(d->MoneyShow_Now));
    switch (d->numnum) {
        case kAdvertising: d->GameZengjiaXiaoLiang += kAdvertisingEffect; break;
        case kStreamer: d->GameZengjiaXiaoLiang += kStreamerEffect; break;
        case kWorldwide:
            // Paid now; the boost comes only with a video watched to the end.
            PlayRewardedVideo([] {
                if (PlayerData* r = CurrentRecord()) r->GameZengjiaXiaoLiang += kWorldwideEffect;
            });
            break;
        case kSelfMedia: d->GameZengjiaXiaoLiang += SelfMediaEffectFor(d->Fans_Num).added; break;
        default: break;
    }
    With<TuiGuang>([d](auto& c) {
        c.TuiGuangShow();
        c.TuiguagnButtonClose();
        d->TuiGuangShengYuDay = kCountdownAfterPromotion;
        c.TuiguagnText();
    });
}

void TuiGuangWanChengButton::Wancheng() {
    PlayerData* d = CurrentRecord();
    if (!d || !d->Money_YesNo) return;
    if (With<GameTuiGuang>([](auto& charge) { return charge.refusedLastConfirm; }, false)) return;
    With<TuiGuang>([](auto& c) { c.TuiGuangPanelClose(); });
    d->Money_YesNo = false;
    if (d->shifouweishoucituiguang) {
        With<JinDuTiaoPanel>([](auto& c) { c.moneyPanel(); });
        d->shifouweishoucituiguang = false;
    }
}

void CountDownPromotionDay(PlayerData& d) {
    if (d.TuiGuangShengYuDay < 1) {
        With<TuiGuang>([](auto& c) { c.TuiguagnButtonOpen(); });
        d.GameZengjiaXiaoLiang = 1;
    } else {
        d.TuiGuangShengYuDay -= 1;
        With<TuiGuang>([](auto& c) { c.TuiguagnText(); });
    }
}

void ZiMeiTiShow::ZiMeiTiShoww() {
    // What choosing self-media would add now (the bands of a label of its own promised other figures).
    if (const PlayerData* d = CurrentRecord()) SetText(XiaoLiangSHow, SelfMediaEffectText(d->Fans_Num));
}

std::string ChannelEffect(int numnum, int64_t fans) {
    switch (numnum) {
        case kAdvertising: return Tr("Sales_ChannelEffect", {"20"});
        case kStreamer: return Tr("Sales_ChannelEffect", {"40"});
        case kWorldwide: return Tr("Sales_ChannelEffect", {"160"});
        case kSelfMedia: return SelfMediaEffectText(fans);
        default: return "";
    }
}

std::string ChannelName(int numnum) {
    switch (numnum) {
        case kAdvertising: return Tr("Sales_ChannelAds");
        case kStreamer: return Tr("Sales_ChannelStreamer");
        case kWorldwide: return Tr("Sales_ChannelWorldwide");
        case kSelfMedia: return Tr("Sales_ChannelSelfMedia");
        default: return "";
    }
}
