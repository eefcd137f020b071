/*
 * Ends a title's sale: shows its results, archives it and resets the record for the next one.
 * ZuoPinShow::show fills the view from the record's LINSHI_ fields and only then calls
 * GameShowMaiOver::GameOver, which resets the sale's fields, stores the title through
 * StoreInformation and clears several of the fields just shown. That order is essential, since the
 * view would otherwise read cleared values. The flag waiting_ links the two ways to the view, the
 * panel stack and the event notice, so the results open once and later requests lead to the works
 * panel.
 */
#include "game/sales/end_of_sales.h"

#include "engine/resources.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/event_notices.h"
#include "game/core/language.h"
#include "game/core/message_log.h"
#include "game/core/panel_stack.h"
#include "game/core/player_data.h"
#include "game/core/save_controller.h"
#include "game/core/widget_helpers.h"
#include "game/development/type_matching.h"
#include "game/sales/history_files.h"
#include "game/sales/promotion.h"
#include "game/sales/sales_charts.h"
#include "game/sales/sales_history.h"
#include "game/sales/sales_model.h"
#include "game/sales/sales_numbers.h"
#include "game/sales/works.h"

namespace {
// Upper limit of the rating a title is archived with.
constexpr double kArchivedRatingCap = 10;
}

void ZuoPinShow::show() {
    data = CurrentRecord();
    if (!data) return;
    const PlayerData& d = *data;
    // The view waits while the player reads another panel (the game goes on under the shop).
    waiting_ = true;
    // With a panel stack the view opens from its callback; without one the fallback false opens it
    // at once.
    const bool waits = With<PanelStack>(
        [](auto& stack) {
            stack.AfterDialogs([] {
                // The player may have opened the results from the notice before this runs; the
                // test keeps the callback from opening the works panel on top.
                With<ZuoPinShow>([](auto& view) {
                    if (view.waiting()) view.ShowWaitingView();
                });
            });
            return true;
        },
        false);
    if (!waits) ShowWaitingView();
    SetText(Gongsi_xp, std::to_string(d.Gongsi_dangqian_zengjiaxp));
    SetText(GameName, d.LINSHI_GameName.value_or(""));
    SetText(Game_pingfne, DecimalText(d.LINSHI_GamePingFen));
    if (tupian) tupian->sprite = Resources::LoadSprite(d.DangqianxuanzhongMainType_Image.value_or(""));
    // Names the record keeps as saved read in the current language; the player's own words stay as typed.
    SetText(MainTypeName, LanguageController::KnownName(d.LINSHI_MainType.value_or("")));
    SetText(SecondTypeName, LanguageController::KnownName(d.LINSHI_SecondType.value_or("")));
    SetText(GetMoney, CompactFigure(d.LINSHI_GetMoney));
    SetText(SetMOney, LanguageController::KnownName(d.Dapei_Text.value_or("")));
    SetText(GetFans, CompactFigure(static_cast<double>(d.LINSHI_GetFans)));
    SetText(Game_pingtai, LanguageController::KnownName(d.LINSHI_PingTai.value_or("")));
    SetText(Game_maichufenshu, CompactFigure(d.HouXuZongMaiChujiaNum));
    ShowHistory(OnSaleNumber(d));  // the number the title is archived with next
    // Copied as text now, because GameOver clears both fields before the announcement uses them.
    const std::vector<std::string> said = {d.LINSHI_GameName.value_or(""), CompactFigure(d.LINSHI_GetMoney)};
    With<GameShowMaiOver>([](auto& c) { c.GameOver(); });
    AnnounceEvent("Icons/works", "MSG_SaleEnded", said, [] { With<ZuoPinShow>([](auto& v) { v.ShowWaitingView(); }); });
}

// The first call after a sale uses up the flag and shows the results. Any later one, such as a
// second use of the notice, opens the works panel instead.
void ZuoPinShow::ShowWaitingView() {
    if (!waiting_) {
        With<WorksOpenClose>([](auto& w) { w.OpenWorksPanelShow(); });
        return;
    }
    waiting_ = false;
    SetActive(Gamexinximianban, true);
}

void ZuoPinShow::ShowHistory(int saveNum) {
    // Null when there is no SalesHistory; the charts and the report are then called with null.
    const TitleSales* sales = With<SalesHistory>([saveNum](auto& history) { return history.Of(saveNum); }, nullptr);
    if (dailyCopies) ShowDailySales(*dailyCopies, sales, DailyMeasure::Copies);
    if (dailyRevenue) ShowDailySales(*dailyRevenue, sales, DailyMeasure::Revenue);
    // The calendar days it sold on, as the charts show them: the launch day counts, besides the sales days.
    const PlayerData* d = data;
    if (sales && !sales->steps.empty())
        SetText(salesDays, std::to_string(DailyTotals(*sales).size()));
    else if (d)
        SetText(salesDays, std::to_string(d->Gameshouwmaichuxutianshu_Max));
    const SalesReport report = ExplainSales(sales);
    ShowReportLines(ratingRows, report.rating);
    ShowReportLines(salesRows, report.sales);
    SetText(advice, report.advice);
    SetText(reportMissing, report.missing);
    // Each title opens on the results page, whichever tab was chosen last; ShowPage then brings
    // the pages in line.
    if (resultsTab) resultsTab->SetIsOn(true);
    ShowPage();
}

void ZuoPinShow::ShowPage() {
    // Without a report tab this is false, so the results page is the one shown.
    const bool report = reportTab && reportTab->isOn();
    SetActive(resultsPage, !report);
    SetActive(reportPage, report);
}

void ZuoPinShow::QuerenGuanbi() {
    SetActive(Gamexinximianban, false);
    With<TuiGuang>([](auto& c) { c.TuiGuangCLose(); });
}

void GameShowMaiOver::Start() { data = CurrentRecord(); }

// Works in a fixed order: reset the running sale's fields, archive from the LINSHI_ fields, clear
// those, then refresh the display. The record is fetched again here, so the call does not depend
// on what Start found.
void GameShowMaiOver::GameOver() {
    data = CurrentRecord();
    if (!data) return;
    PlayerData& d = *data;
    d.shifouweishoucituiguang = true;
    d.HouXuMaiChuNum = d.HouXuZongMaiChuNum = d.HouXuZongMaiChujiaNum = d.Fans = 0;
    d.GameZengjiaXiaoLiang = 1;
    d.MeishuPingfen = d.JuqingPingfen = d.JiqiaoPingfen = d.YinyuePingfen = 0;
    d.CurrentTime = 0;
    d.Dangqianxuanzhongdezhuyaoleixing = 0;
    d.Dapei_Num = 0;
    d.Dapei_Text = "";
    // Both become 1, so the bar below is given 1 out of 1 rather than a maximum of 0.
    d.GameShouMaiChiXuTianShu = d.Gameshouwmaichuxutianshu_Max = 1;
    With<MoneyJiSuan>([&d](auto& c) {
        c.UpdataBar_shoumai(static_cast<float>(d.GameShouMaiChiXuTianShu), d.Gameshouwmaichuxutianshu_Max);
    });
    With<NengLiColor>([](auto& c) {
        for (Text* t : {c.MeishuText, c.JuqingText, c.JiqiaoText, c.YinyueText}) SetText(t, "1");
    });
    d.Meishu_dapei = d.Juqing_dapei = d.Jiqiao_dapei = d.Yinyue_dapei = 0;
    d.MainTypeLevelNow = 0;
    d.DangQianZuoPinPingFen = 0;
    d.HuoDeMoney = 0;
    d.LinShiShouJia = 0;
    // Must precede StoreInformation, which archives the value it is given: 12.5 goes in as 10, and
    // 8.5 stays.
    if (d.LINSHI_GamePingFen > kArchivedRatingCap) d.LINSHI_GamePingFen = kArchivedRatingCap;
    StoreInformation(d, d.LINSHI_GameName, d.LINSHI_MainType, d.LINSHI_SecondType, d.LINSHI_GamePingFen,
                     d.LINSHI_GetMoney, d.LINSHI_GetFans, d.LINSHI_Jiangxiang, d.LINSHI_icon);
    // Only after archiving: the strings were passed by reference to these very fields, and
    // clearing them earlier would store a title without name or types.
    d.LINSHI_GameName = d.LINSHI_MainType = d.LINSHI_SecondType = std::nullopt;
    d.LINSHI_GamePingFen = d.LINSHI_GetMoney = 0;
    d.LINSHI_GetFans = 0;
    With<MoneyJiSuan>([](auto& c) { c.Updata_UI(); });
}

// The parameter `amount` carries the title's name. Strings are copied into the entry, so the
// caller may clear its own afterwards.
void StoreInformation(PlayerData& d, const NullableString& amount, const NullableString& maintype,
                      const NullableString& secondtype, double gamepingfen, double money, int64_t fanss,
                      const NullableString& Jiangxianga, const NullableString& icon) {
    PlayerData::Info info;
    info.GameName = amount;
    // The record's counter and the entry get the same number, which is also the one show used to
    // look up the sales history.
    d.GamesaveNum = OnSaleNumber(d);
    info.saveNum = d.GamesaveNum;
    info.MainType = maintype;
    info.SecondType = secondtype;
    info.GamePingFen = gamepingfen;
    info.GetMoney = money;
    info.GetFans = fanss;
    info.GetJiangXiang = Jiangxianga;
    info.Icon = icon;
    d.mInfoList.push_back(std::move(info));
    // Runs after the entry has joined the list, so a save made here includes the new title.
    SaveUnlessDeveloping(d);
    With<MSGcontroller>([](auto& c) { c.AddMsg(Tr("Sales_TitleArchived")); });
}
