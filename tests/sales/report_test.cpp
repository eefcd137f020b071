// The charts and the post-release report as a player sees them: the sales block's chart of the title on sale, the
// end-of-sales view's charts and report, and the works panel's comparison and picked title. Every figure is
// checked against the record as the sales rules left it.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

#include "engine/chart.h"
#include "game/core/save_controller.h"
#include "game/core/save_slots.h"
#include "game/development/type_matching.h"
#include "game/sales/end_of_sales.h"
#include "game/sales/history_files.h"
#include "game/sales/sales_numbers.h"
#include "game/sales/sales_tables.h"
#include "game/sales/works_charts.h"
#include "sales_fixture.h"

namespace {
class ReportTest : public SalesTest {
protected:
    Chart& ChartAt(const std::string& path) { return *Find(path)->GetComponent<Chart>(); }
    std::string Row(const std::string& column, int i, const char* part) {
        return TextOf(column + "/Row" + std::to_string(i) + "/" + part);
    }
    void SellToTheEnd() {
        for (int guard = 0; Data().ShiFouZhengZaiFaShou && guard < 24 * 30; ++guard) Hour();
        ASSERT_FALSE(Data().ShiFouZhengZaiFaShou);
    }
    double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }
};

TEST_F(ReportTest, TheSalesBlockChartsTheCopiesOfEachDayOfTheTitleOnSale) {
    FinishTitle();
    Promote("toggles_zimeiti");
    Release(30);
    Frames(1);
    const Chart& chart = ChartAt("SalesChart");
    ASSERT_EQ(chart.values.size(), 1u);  // the launch day: the first-day copies and the first step
    EXPECT_DOUBLE_EQ(chart.values[0], Data().MaiChuNum + Data().HouXuMaiChuNum);
    EXPECT_EQ(chart.highlight, Chart::kLatest);
    EXPECT_EQ(chart.format(123456), "12.3万");
    ToDayEnd();
    ToDayEnd();
    Frames(1);
    const std::vector<double> before = chart.values;
    EXPECT_EQ(before.size(), 2u);
    // The card grew to hold the chart while the title sells.
    EXPECT_GT(Find("DangQianXiangMu")->rect.h, 238);

    SavaController::Instance()->Save();
    SceneManager::Unload();
    LoadScene();
    Frames(1);
    EXPECT_EQ(ChartAt("SalesChart").values, before);
}

TEST_F(ReportTest, TheReportExplainsTheRatingAndTheSalesWithTheRecordsFigures) {
    FinishTitle();
    PlayerData& d = Data();
    d.bijibendiannao_YesNo = true;
    d.GongSi = true;
    d.Gongsi_xiaoliang_num = 10;
    d.Gongsi_fensi_num = 5;
    Promote("toggles_zhubo");
    Release(30);
    const std::array<bool, 4> matched = AllocationMatches(d, d.Dangqianxuanzhongdezhuyaoleixing);
    const double rating = d.DangQianZuoPinPingFen, factor = d.AjiageDengji, technique = d.Jiqiao_shoumai_num;
    const double firstDay = d.MaiChuNum;
    const int xp = d.Gongsi_dangqian_zengjiaxp;
    for (int h = 0; h < 60; ++h) Hour();
    d.dianshiji_YesNo = true;  // the television comes in the middle of the sale
    SellToTheEnd();
    ASSERT_TRUE(IsActive("Gamexinximianban"));
    EXPECT_TRUE(IsActive("ResultsPage"));
    EXPECT_FALSE(IsActive("ReportPage"));
    Click("ReportTab");
    EXPECT_FALSE(IsActive("ResultsPage"));
    ASSERT_TRUE(IsActive("ReportPage"));
    EXPECT_EQ(TextOf("ReportMissing"), "");

    const TitleSales& sales = *SalesHistory::Instance()->Of(1);
    const char* abilities[] = {"美术", "剧情", "技巧", "音乐"};
    const double scores[] = {1, 1, 1, 0.5};
    EXPECT_EQ(Row("RatingReport", 0, "Value"), "+1.5");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(abilities[i]);
        EXPECT_EQ(Row("RatingReport", 1 + i, "Caption"), abilities[i]);
        EXPECT_EQ(Row("RatingReport", 1 + i, "Value"), DecimalText(scores[i]));
        EXPECT_EQ(Row("RatingReport", 1 + i, "Note").starts_with("投入符合"), matched[i]);
    }
    EXPECT_EQ(Row("RatingReport", 5, "Value"), "差强人意");
    EXPECT_EQ(Row("RatingReport", 6, "Value"), "5");  // 1.5 + 1 + 1 + 1 + 0.5
    EXPECT_EQ(Row("RatingReport", 7, "Value"), "+1.5");
    EXPECT_EQ(Row("RatingReport", 7, "Note"), "笔记本电脑");
    EXPECT_EQ(Row("RatingReport", 8, "Value"), DecimalText(rating));
    EXPECT_EQ(Row("RatingReport", 8, "Value"), TextOf("ZuoPinShow_Game_pingfne"));

    EXPECT_EQ(Row("SalesReport", 0, "Value"), "30 元");
    EXPECT_EQ(Row("SalesReport", 0, "Note"), "价位 27–69 元：价格系数 ×" + DecimalText(factor));
    EXPECT_EQ(Row("SalesReport", 2, "Value"), "×1.4");
    EXPECT_EQ(Row("SalesReport", 2, "Note"), "首发：请主播");
    EXPECT_EQ(Row("SalesReport", 3, "Value"), "×" + DecimalText(technique));
    EXPECT_EQ(Row("SalesReport", 4, "Value"), "50000 人");
    EXPECT_EQ(Row("SalesReport", 4, "Note"), "小企鹅的玩家基数");
    EXPECT_EQ(Row("SalesReport", 5, "Value"), "15%");
    // The share charged is the platform's part of the revenue the archive keeps (the cash is rounded to yuan).
    EXPECT_NEAR(sales.platformCharge, 0.15 * Data().mInfoList.at(0).GetMoney, 1.0);
    EXPECT_EQ(Row("SalesReport", 5, "Note"), "结束时扣除 " + CompactFigure(sales.platformCharge) + " 元");
    EXPECT_EQ(Row("SalesReport", 6, "Value"), "+10%");
    EXPECT_EQ(Row("SalesReport", 6, "Note"), "首日销量；粉丝 +5%，经验 +" + std::to_string(xp));
    int followUps = 0, withTelevision = 0;
    for (const auto& step : sales.steps) {
        followUps += step.launch ? 0 : 1;
        withTelevision += step.television ? 1 : 0;
    }
    EXPECT_GT(withTelevision, 0);
    EXPECT_LT(withTelevision, followUps);
    EXPECT_EQ(Row("SalesReport", 7, "Value"), "×1.5");
    EXPECT_EQ(Row("SalesReport", 7, "Note"),
              "后续 " + std::to_string(followUps) + " 次销售中的 " + std::to_string(withTelevision) + " 次");
    EXPECT_EQ(Row("SalesReport", 9, "Value"), CompactFigure(firstDay) + " 份");
    EXPECT_NE(TextOf("Advice").find("售价对这个评分偏高"), std::string::npos);

    // The results page's charts: one bar a day, together the copies and yuan of every step.
    double copies = 0, paid = 0;
    for (const auto& step : sales.steps) copies += step.copies, paid += step.paid;
    const Chart& daily = ChartAt("DailyCopies");
    EXPECT_EQ(daily.values.size(), DailyTotals(sales).size());
    EXPECT_NEAR(Sum(daily.values), copies, 1e-6);
    EXPECT_NEAR(Sum(ChartAt("DailyRevenue").values), paid, 1e-6);
    EXPECT_EQ(daily.labels.front(), "1");
    // The sales days beside the charts count the days they show: the launch day too (it said one day fewer).
    EXPECT_EQ(TextOf("ZuoPinShow_salesDays"), std::to_string(daily.values.size()));
    EXPECT_EQ(Row("SalesReport", 8, "Note"), "发售时还没有粉丝");

    // The next view opens on its results again.
    Press("ZuoPinShow.QuerenGuanbi");
    FinishTitle("第二作");
    Promote("toggles_zimeiti");
    Release(30);
    SellToTheEnd();
    EXPECT_TRUE(IsActive("ResultsPage"));
    EXPECT_FALSE(IsActive("ReportPage"));
}

TEST_F(ReportTest, TheFansLineSaysHowManyFirstDayCopiesTheFansBrought) {
    // The line said the fans "buy the first-day edition": 5000 fans beside a first day of fewer copies.
    Data().Fans_Num = 5000;
    FinishTitle();
    Promote("toggles_zimeiti");
    Release(30);
    const double copies = Data().MaiChuNum, rating = Data().DangQianZuoPinPingFen;
    SellToTheEnd();
    Click("ReportTab");
    EXPECT_EQ(Row("SalesReport", 8, "Value"), "5000 人");
    const double fromFans = 5000 / FirstDayDivisor(rating);
    EXPECT_LT(fromFans, copies);
    EXPECT_EQ(Row("SalesReport", 8, "Note"), "首日销量里约 " + CompactFigure(fromFans) + " 份来自他们");
}

TEST_F(ReportTest, WithoutTheLaunchsRecordTheReportSaysSoAndTheGameGoesOn) {
    FinishTitle();
    Promote("toggles_zimeiti");
    Release(30);
    ToDayEnd();
    SceneManager::Unload();
    const auto folder = dataDir / "Saves" / "0" / SaveSlots::kSalesHistoryFolder;
    std::filesystem::remove_all(folder);
    LoadScene();
    SellToTheEnd();
    Click("ReportTab");
    EXPECT_EQ(TextOf("ReportMissing"), "这款游戏发售时的记录已经丢失，无法解读评分和销量。");
    EXPECT_FALSE(IsActive("RatingReport/Row0"));
    EXPECT_FALSE(IsActive("SalesReport/Row0"));
    EXPECT_EQ(TextOf("Advice"), "");
    // The days after the restart are still charted.
    EXPECT_FALSE(ChartAt("DailyCopies").values.empty());
    EXPECT_EQ(Data().mInfoList.size(), 1u);
}

TEST_F(ReportTest, TheWorksPanelComparesTitlesAndChartsThePickedOne) {
    for (const char* name : {"第一作", "第二作"}) {
        FinishTitle(name);
        Promote("toggles_zimeiti");
        Release(name == std::string("第一作") ? 30 : 20);
        SellToTheEnd();
        Press("ZuoPinShow.QuerenGuanbi");
    }
    // A title archived without a history (an older game's, or one whose file was lost).
    StoreInformation(Data(), "旧作", "竞速", "滑雪", 8, 5000, 10, "银牌", "SuCai3/竞速");
    Click("WorksButton");
    Frames(1);
    const auto& list = Data().mInfoList;
    const Chart& comparison = ChartAt("RevenueChart");
    ASSERT_EQ(comparison.values.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(comparison.values[i], list[i].GetMoney);
        EXPECT_EQ(comparison.labels[i], std::to_string(list[i].saveNum));
    }
    // The latest title is picked first: it has no history, and says so.
    EXPECT_EQ(comparison.highlight, 2);
    EXPECT_EQ(TextOf("TitleName"), "旧作");
    EXPECT_TRUE(ChartAt("TitleChart").values.empty());
    EXPECT_EQ(ChartAt("TitleChart").emptyText, "没有这款游戏的销售记录");

    // A click on the first row picks it: its days, in copies, then in yuan.
    Click("ButtonN/ButtonA");
    EXPECT_EQ(WorksCharts::Instance()->selected, 1);
    EXPECT_EQ(comparison.highlight, 0);
    EXPECT_EQ(TextOf("TitleName"), "第一作");
    const TitleSales& first = *SalesHistory::Instance()->Of(1);
    std::vector<double> copies, paid;
    for (const SalesDay& day : DailyTotals(first)) copies.push_back(day.copies), paid.push_back(day.paid);
    EXPECT_EQ(ChartAt("TitleChart").values, copies);
    Click("RevenueTab");
    EXPECT_EQ(ChartAt("TitleChart").values, paid);
    // The pick stays when the panel opens again.
    Press("WorksOpenClose.CloseWorksPanelShow");
    Click("WorksButton");
    EXPECT_EQ(WorksCharts::Instance()->selected, 1);
    EXPECT_EQ(ChartAt("TitleChart").values, paid);
}
}  // namespace
