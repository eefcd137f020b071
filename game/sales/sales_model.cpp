/*
 * Carries a title from its launch to the end of its sale, keeping the record, the card's widgets,
 * the ledger and the sales history in step. The launch runs in a fixed order: AGamePingFen empties
 * launch_ and fills in the rating, Ajiage adds price and heat, and MoneySuanFa sells the first day
 * and hands the whole to the history. ShengYuFenShu then runs one sales step at a time until the
 * days fall below zero, when it calls EndSale. The public steps that work on the record fetch it
 * again through CurrentRecord and do nothing without one.
 */
#include "game/sales/sales_model.h"

#include <algorithm>
#include <string>

#include "engine/resources.h"
#include "engine/saturating.h"
#include "engine/sound.h"
#include "game/company/company.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/game_sounds.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/ledger.h"
#include "game/core/text_format.h"
#include "game/core/widget_helpers.h"
#include "game/development/type_matching.h"
#include "game/sales/end_of_sales.h"
#include "game/sales/history_files.h"
#include "game/sales/promotion.h"
#include "game/sales/sales_numbers.h"
#include "game/sales/sales_steps.h"
#include "game/sales/sales_tables.h"

namespace {
constexpr int kCompanyLevelUpXp = 100;

// Both ends count as levels; a value outside 1 to 10 earns no music bonus in AGamePingFen.
bool IsLevel(int level) { return level >= 1 && level <= 10; }

void RedrawTopBar() {
    With<GlobalController>([](auto& g) { g.UpdateUI(); });
}

// The card shows a name the record keeps in the current language; copying the card back keeps it as saved, so
// the record holds the same name whatever language the game was played in.
NullableString AsSaved(const NullableString& saved, const std::string& shown) {
    // The saved name is put through the same translation the card uses; a match means the card
    // still shows that name, so the saved form stays. Any other text, or a record with no name
    // yet, takes what the card shows.
    if (saved && LanguageController::KnownName(*saved) == shown) return saved;
    return shown;
}
}  // namespace

void MoneyJiSuan::Start() { data = CurrentRecord(); }

void MoneyJiSuan::AGamePingFen() {
    data = CurrentRecord();
    if (!data) return;
    PlayerData& d = *data;
    // The sum and the bonus are worked out beside the rating so that the launch facts can show its
    // parts; the record takes what TitleRating returns.
    const double s = RatingSum(d);
    const double computer = ComputerRatingBonus(d.bijibendiannao_YesNo, d.xianshiqidiannao_YesNo);
    const double rating = TitleRating(d);
    d.AYouXiPingFen = rating;
    // Only the label stops at 10; the record and the launch facts get the rating as it was
    // returned.
    SetText(PingFenShow, rating >= 10 ? "10" : DecimalText(rating));
    // EveryDayBaoCun later copies this field into the title's saved rating.
    d.DangQianZuoPinPingFen = rating;

    // Starts from empty facts so that nothing of the previous title remains. Ajiage and
    // MoneySuanFa fill the rest, so running this after them would erase their part.
    launch_ = LaunchFacts{};
    launch_.mastery = d.MainTypeLevelNow;
    launch_.scores = {d.MeishuPingfen, d.JuqingPingfen, d.JiqiaoPingfen, d.YinyuePingfen};
    launch_.matched = AllocationMatches(d, d.Dangqianxuanzhongdezhuyaoleixing);
    launch_.grade = d.Dapei_Num;
    launch_.verdict = d.Dapei_Text.value_or("");
    launch_.ratingSum = s;
    launch_.laptop = d.bijibendiannao_YesNo;
    launch_.desktop = d.xianshiqidiannao_YesNo;
    launch_.computerBonus = computer;
    launch_.rating = rating;

    // A rating that earns no experience skips the level check and the company's refresh as well.
    if (const auto xp = CompanyXpFor(rating)) {
        bool levelledUp = false;
        if (d.GongSi) {
            d.Gongsi_dangqian_zengjiaxp = *xp;
            d.GongSi_CurrentXP = SaturatingAdd(d.GongSi_CurrentXP, *xp);
            launch_.companyXp = *xp;
            // The only level check: a title raises the company by one level at most.
            if (d.GongSi_CurrentXP >= kCompanyLevelUpXp) {
                // What exceeds the need carries over: with 95 points, 20 won and a need of 100,
                // the level rises by one and 15 points stay.
                d.GongSi_CurrentXP = SaturatingSub(d.GongSi_CurrentXP, d.GongSi_NeedXP);
                d.GongSi_Level = SaturatingAdd(d.GongSi_Level, 1);
                levelledUp = true;
            }
        }
        With<GongsiJiaoben>([levelledUp](auto& c) {
            c.Gongsi_jingyan();  // the fee and bonuses of the new level first
            if (levelledUp) c.AnnounceLevel();
        });
    }
    // The music bonus comes after the level check; the next title's check counts it.
    if (d.bijibendiannao_YesNo && d.GongSi && IsLevel(d.playerYinYue)) {
        // Level 1 gives 10 points, level 3 gives 20 and level 10 gives 55. The launch facts add
        // this to the rating's award, so 20 from the rating and 20 from music are reported as 40.
        const int bonus = 5 * (d.playerYinYue + 1);
        d.Gongsi_dangqian_zengjiaxp = SaturatingAdd(d.Gongsi_dangqian_zengjiaxp, bonus);
        d.GongSi_CurrentXP = SaturatingAdd(d.GongSi_CurrentXP, bonus);
        launch_.companyXp += bonus;
    }
}

void MoneyJiSuan::Ajiage() {
    data = CurrentRecord();
    if (!data) return;
    PlayerData& d = *data;
    launch_.price = d.LinShiShouJia;
    launch_.priceBand = PriceBandOf(d.LinShiShouJia).value_or(-1);
    // Taken before ApplyPrice, so that it is the heat development left, without the parts from
    // price and art.
    launch_.heatBefore = d.GameReDu;
    const PriceEffect effect = ApplyPrice(d);
    launch_.heatFromPrice = effect.heatFromPrice;
    launch_.heatFromArt = effect.heatFromArt;
}

void MoneyJiSuan::MoneySuanFa() {
    data = CurrentRecord();
    if (!data) return;
    PlayerData& d = *data;
    // The sale comes first because the facts below, such as the copies and the technique
    // multiplier, are read from the record as it leaves them.
    const double revenue = SellFirstDay(d);
    RecordMoney(d, MoneyCategory::TitleRevenue, revenue);
    if (revenue > 0) Sound::PlayEffect(sounds::Revenue, sounds::kRevenueGapSeconds);
    SetText(Fenshu_Show, CompactFigure(d.MaiChuNum));

    LaunchFacts& f = launch_;
    f.hour = HourStamp(d);
    f.title = d.LINSHI_GameName.value_or("");
    f.mainType = d.LINSHI_MainType.value_or("");
    f.platform = d.LINSHI_PingTai.value_or("");
    f.priceFactor = d.AjiageDengji;
    f.heat = d.GameReDu;
    f.techniqueLevel = d.PlayerJiQiao;
    f.techniqueMultiplier = d.Jiqiao_shoumai_num;
    f.company = d.GongSi;
    // Without a company both bonuses are recorded as 0, whatever the record's fields hold.
    f.companySalesBonus = d.GongSi ? d.Gongsi_xiaoliang_num : 0;
    f.companyFanBonus = d.GongSi ? d.Gongsi_fensi_num : 0;
    f.platformBase = d.APlayerNum;
    f.platformShare = d.PingTaiFeiYong;
    f.promotion = d.GameZengjiaXiaoLiang;
    f.channel = d.numnum;
    f.fansBefore = d.Fans_Num;
    f.copies = d.MaiChuNum;
    f.paid = revenue;
    // Fans and television keep their defaults, so the launch step records no fans won. Its payment
    // is the same figure the facts hold.
    SalesStepRecord firstDay;
    firstDay.hour = f.hour;
    firstDay.launch = true;
    firstDay.copies = d.MaiChuNum;
    firstDay.paid = revenue;
    firstDay.heat = d.GameReDu;
    firstDay.promotion = d.GameZengjiaXiaoLiang;
    firstDay.daysLeft = d.GameShouMaiChiXuTianShu;
    With<SalesHistory>([&](auto& h) { h.RecordLaunch(f, firstDay); });
}

void MoneyJiSuan::ShengYuFenShu() {
    data = CurrentRecord();
    if (!data) return;
    PlayerData& d = *data;
    // Heat, promotion and television are noted before anything is sold, since the step must hold
    // what it sold with and the heat cools further down.
    SalesStepRecord step;
    step.hour = HourStamp(d);
    step.heat = d.GameReDu;
    step.promotion = d.GameZengjiaXiaoLiang;
    step.television = d.dianshiji_YesNo;
    const double revenue = SellStep(d);
    RecordMoney(d, MoneyCategory::TitleRevenue, revenue);
    if (revenue > 0) Sound::PlayEffect(sounds::Revenue, sounds::kRevenueGapSeconds);
    SetText(Fenshu_Show, CompactFigure(d.HouXuZongMaiChujiaNum));
    SetText(MoneyShow, CompactFigure(d.Money));
    RedrawTopBar();
    // Must follow the sale and come before the step's fans are read below.
    FansJiSuan();
    OpenDiBuCaiDanLan();
    // Cooling comes after copies and fans are settled, so it affects the next step only; the days
    // left are read after it.
    CoolAndCountDay(d);
    step.copies = d.HouXuMaiChuNum;
    step.paid = revenue;
    step.fans = d.b;
    step.daysLeft = d.GameShouMaiChiXuTianShu;
    // Recorded before the end is checked, so the last step is in the history when EndSale closes
    // it.
    With<SalesHistory>([&step](auto& h) { h.RecordStep(step); });
    // A step that leaves 0 days does not end the sale; the one that leaves -1 does.
    if (d.GameShouMaiChiXuTianShu < 0) EndSale(d);
}

void MoneyJiSuan::EndSale(PlayerData& d) {
    const double charged = ChargePlatformShare(d);
    // The ledger takes the charge as a negative amount: a share of 3000 is entered as -3000.
    RecordMoney(d, MoneyCategory::PlatformShare, -charged);
    With<SalesHistory>([&](auto& h) { h.RecordEnd(charged, d.HouXuZongMaiChujiaNum, d.HuoDeMoney, d.Fans); });
    SetText(MoneyShow, CompactFigure(d.Money));
    RedrawTopBar();
    d.ShiFouZhengZaiFaShou = false;
    d.Redukaiguan = true;
    CloseDiBuCaiDanLan();
    With<TuiGuang>([](auto& c) { c.TuiguagnButtonClose(); });
    // The record of the title takes its final revenue and rating now, so the view and the archive show the
    // revenue the platform's share was charged on, the last day included.
    EveryDayBaoCun();
    With<ZuoPinShow>([](auto& c) { c.show(); });
}

void MoneyJiSuan::FansJiSuan() {
    data = CurrentRecord();
    if (!data) return;
    PlayerData& d = *data;
    WinFans(d);
    SetText(FansShow, CompactFigure(d.Fans));
    SetText(Zong_FansShow, CompactFigure(d.Fans_Num));
}

// Only fills widgets and leaves the record's values alone. Genre and theme appear in the current
// language, which is why EveryDayBaoCun passes them through AsSaved on the way back.
void MoneyJiSuan::GameStart_Updata_UI() {
    data = CurrentRecord();
    if (!data) return;
    const PlayerData& d = *data;
    SetText(ZuoPin_Name, d.LINSHI_GameName.value_or(""));
    SetText(ZhuyaoLeixing, LanguageController::KnownName(d.LINSHI_MainType.value_or("")));
    SetText(CiyaoLeixing, LanguageController::KnownName(d.LINSHI_SecondType.value_or("")));
    if (Icon) Icon->sprite = Resources::LoadSprite(d.DangqianxuanzhongMainType_Image.value_or(""));
    SetText(ZuoPin_pingfen, DecimalText(d.LINSHI_GamePingFen));
    SetText(Fenshu_Show, CompactFigure(d.HouXuZongMaiChujiaNum));
    SetText(FansShow, CompactFigure(d.Fans));
    UpdataBar_shoumai(static_cast<float>(d.GameShouMaiChiXuTianShu), d.Gameshouwmaichuxutianshu_Max);
}

// Must not run before EveryDayBaoCun has saved the title: that method reads the name, genre and
// theme from these widgets and would store them empty.
void MoneyJiSuan::Updata_UI() {
    SetText(Fenshu_Show, "0");
    SetText(FansShow, "0");
    SetText(ZuoPin_Name, "");
    SetText(ZhuyaoLeixing, "");
    SetText(CiyaoLeixing, "");
}

void MoneyJiSuan::UpdataBar_shoumai(float curAmount, int MaxAmount) {
    FillBar(GameShouMaiShengyutianshu, curAmount, MaxAmount);
    // The count can reach -1 on the last step; the text then shows 0.
    SetText(ShouMaiTianShuText,
            Tr("Sales_DaysOfTotal", {ShortestNumber(std::max(curAmount, 0.0f)), std::to_string(MaxAmount)}));
}

// The card's widgets are the source of the three names, so they must show this title when it is
// called; rating and revenue come from the record itself.
void MoneyJiSuan::EveryDayBaoCun() {
    data = CurrentRecord();
    if (!data) return;
    data->LINSHI_GameName = TextOf(ZuoPin_Name);
    data->LINSHI_MainType = AsSaved(data->LINSHI_MainType, TextOf(ZhuyaoLeixing));
    data->LINSHI_SecondType = AsSaved(data->LINSHI_SecondType, TextOf(CiyaoLeixing));
    data->LINSHI_GamePingFen = data->DangQianZuoPinPingFen;
    data->LINSHI_GetMoney = data->HuoDeMoney;
}

void MoneyJiSuan::OpenDiBuCaiDanLan() { SetActive(DiBuCaiDanLan, true); }
void MoneyJiSuan::CloseDiBuCaiDanLan() { SetActive(DiBuCaiDanLan, false); }
