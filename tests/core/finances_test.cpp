// The finances overview as the player uses it: opened from the money of the top bar, its sums for each period,
// the past years, the charts of the cash and of the monthly profit, and the accounts of the titles.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/chart.h"
#include "game/core/finances.h"
#include "game/core/global_controller.h"
#include "game/core/ledger.h"
#include "game/core/player_data.h"
#include "support/game_fixture.h"

namespace {
using C = MoneyCategory;
using Months = std::vector<std::pair<int, int>>;

class FinancesTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }
    // A change of money in a month of the calendar, recorded as the game records it.
    void Spend(int year, int month, C category, double change) {
        Data().DateTime_Nian = year;
        Data().DateTime_yue = month;
        Data().Money += change;
        RecordMoney(Data(), category, change);
    }
    std::string Row(const std::string& key) { return TextOf("Finances/Panel/SummaryPage/Row_" + key + "/Amount"); }
    Chart& CashChart() { return *Find("CashChart")->GetComponent<Chart>(); }
    Chart& ProfitChart() { return *Find("ProfitChart")->GetComponent<Chart>(); }
};

TEST_F(FinancesTest, TheMoneyOfTheTopBarOpensTheOverviewOfThisMonth) {
    Spend(0, 0, C::Rent, -6000);
    Spend(0, 0, C::Shop, -1000);
    Click("TopBar/Money");
    ASSERT_TRUE(IsActive("Finances/Panel"));
    EXPECT_TRUE(IsActive("SummaryPage"));
    EXPECT_EQ(Row("rent"), "-6000");
    EXPECT_EQ(Row("shop"), "-1000");
    EXPECT_EQ(Row("titleRevenue"), "0");
    EXPECT_EQ(Row("costs"), "-7000");
    EXPECT_EQ(Row("profit"), "-7000");
    EXPECT_EQ(TextOf("Since"), "账本从第0年0月开始记录");
    Click("Finances/Panel/Close");
    EXPECT_FALSE(IsActive("Finances/Panel"));
}

// The sums keep every screen's form of money, so a long game's figures stay whole and fit their rows.
TEST_F(FinancesTest, AmountsReadAsOnEveryOtherScreenAtEveryMagnitude) {
    Spend(0, 0, C::TitleRevenue, 123456);
    Spend(0, 0, C::Study, -2.5e21);
    Click("TopBar/Money");
    EXPECT_EQ(Row("titleRevenue"), "+12.3万");
    EXPECT_EQ(Row("study"), "-2.5e21");
    EXPECT_EQ(Row("income"), "+12.3万");
    EXPECT_EQ(Row("profit"), "-2.5e21");
}

TEST_F(FinancesTest, EachPeriodSumsItsMonthsAndThePastYearsCanBeStepped) {
    Spend(0, 0, C::Rent, -6000);
    Spend(0, 11, C::TitleRevenue, 40000);
    Spend(1, 2, C::Study, -10000);
    Spend(2, 12, C::Shop, -3000);
    Spend(3, 1, C::Rent, -6000);
    Click("TopBar/Money");
    const struct {
        const char* period;
        const char* profit;
    } cases[] = {{"ThisMonth", "-6000"}, {"LastMonth", "-3000"}, {"ThisYear", "-6000"}, {"PastYear", "-3000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        Click(c.period);
        EXPECT_EQ(Row("profit"), c.profit);
    }
    // The past year starts at last year; the arrows go back to the first year of the ledger and no further.
    EXPECT_EQ(TextOf("PastYearText"), "第2年");
    Click("EarlierYear");
    EXPECT_EQ(TextOf("PastYearText"), "第1年");
    EXPECT_EQ(Row("study"), "-10000");
    Click("EarlierYear");
    EXPECT_EQ(TextOf("PastYearText"), "第0年");
    EXPECT_EQ(Row("income"), "+40000");
    EXPECT_EQ(Row("profit"), "+34000");
    EXPECT_FALSE(Find("EarlierYear")->GetComponent<Button>()->interactable);
    Click("LaterYear");
    Click("LaterYear");
    EXPECT_FALSE(Find("LaterYear")->GetComponent<Button>()->interactable);
    Click("ThisMonth");
    EXPECT_FALSE(IsActive("PastYearText"));
}

TEST_F(FinancesTest, ThereIsNoPastYearInTheFirstYear) {
    Spend(0, 4, C::Rent, -6000);
    Click("TopBar/Money");
    EXPECT_TRUE(Find("PastYear")->GetComponent<Toggle>()->looksUnavailable);
    Click("PastYear");
    EXPECT_TRUE(Find("ThisYear")->GetComponent<Toggle>()->isOn());
    EXPECT_EQ(Row("rent"), "-6000");
}

TEST_F(FinancesTest, TheChartsShowTheCashAtEachMonthsEndAndEachMonthsProfit) {
    Data().Money = 100000;
    Spend(0, 1, C::Rent, -6000);         // 94000 at the end of month 1
    Spend(0, 3, C::TitleRevenue, 1000);  // 95000; month 2 passed without a change
    Spend(0, 4, C::Shop, -500);          // now: 94500
    Click("TopBar/Money");
    Click("ThisYear");
    EXPECT_EQ(CashChart().labels, (std::vector<std::string>{"0月", "1月", "2月", "3月", "4月"}));
    // Month 0 saw no change: it ends with the cash the first recorded month began with.
    EXPECT_EQ(CashChart().values, (std::vector<double>{100000, 94000, 94000, 95000, 94500}));
    EXPECT_EQ(ProfitChart().values, (std::vector<double>{0, -6000, 0, 1000, -500}));
    // The money shown now is the cash of now.
    Data().Money = 123;
    RecordMoney(Data(), C::Other, 0);
    Frames(1);
    EXPECT_EQ(CashChart().values.back(), 123);
}

TEST_F(FinancesTest, PeriodsAndChartMonthsFollowTheCalendar) {
    const struct {
        FinancePeriod period;
        int year, month, pastYear;
        MonthSpan span;
    } spans[] = {
        {FinancePeriod::ThisMonth, 2, 5, -1, {2, 5, 2, 5}},
        {FinancePeriod::LastMonth, 2, 1, -1, {1, 12, 1, 12}},
        {FinancePeriod::LastMonth, 0, 1, -1, {0, 0, 0, 0}},  // a new game's first days come before month 1
        {FinancePeriod::LastMonth, 0, 0, -1, {0, 0, 0, 0, true}},
        {FinancePeriod::ThisYear, 3, 7, -1, {3, 0, 3, 12}},
        {FinancePeriod::PastYear, 3, 7, 1, {1, 0, 1, 12}},
        {FinancePeriod::PastYear, 3, 7, 3, {3, 0, 3, 12, true}},
    };
    for (const auto& c : spans) {
        const MonthSpan s = SpanOf(c.period, c.year, c.month, c.pastYear);
        EXPECT_EQ(std::tie(s.fromYear, s.fromMonth, s.toYear, s.toMonth, s.empty),
                  std::tie(c.span.fromYear, c.span.fromMonth, c.span.toYear, c.span.toMonth, c.span.empty));
    }
    LedgerBook book;
    book.sinceYear = 0, book.sinceMonth = 11;
    EXPECT_EQ(ChartMonths(FinancePeriod::ThisMonth, 1, 2, -1, book, 24), (Months{{0, 11}, {0, 12}, {1, 1}, {1, 2}}));
    EXPECT_EQ(ChartMonths(FinancePeriod::ThisMonth, 1, 2, -1, book, 3), (Months{{0, 12}, {1, 1}, {1, 2}}));
    EXPECT_EQ(ChartMonths(FinancePeriod::PastYear, 1, 2, 0, book), (Months{{0, 11}, {0, 12}}));
    EXPECT_EQ(ChartMonths(FinancePeriod::ThisYear, 1, 2, -1, book), (Months{{1, 1}, {1, 2}}));
}

TEST_F(FinancesTest, TheTitlesPageListsWhatEachTitleEarnedAfterItsPromotionAndTheShare) {
    Click("TopBar/Money");
    Click("TitlesTab");
    EXPECT_TRUE(IsActive("TitlesEmpty"));
    Click("Finances/Panel/Close");
    Data().LINSHI_GameName = "剑之旅";
    Spend(0, 0, C::Promotion, -20000);
    Spend(0, 1, C::TitleRevenue, 60000);
    Spend(0, 1, C::PlatformShare, -9000);
    Click("TopBar/Money");
    Click("TitlesTab");
    EXPECT_FALSE(IsActive("TitlesEmpty"));
    EXPECT_EQ(TextOf("FinanceTitleRoot/FinanceTitleRow/Name"), "《剑之旅》");
    EXPECT_EQ(TextOf("FinanceTitleRoot/FinanceTitleRow/Revenue"), "+60000");
    EXPECT_EQ(TextOf("FinanceTitleRoot/FinanceTitleRow/Share"), "-9000");
    EXPECT_EQ(TextOf("FinanceTitleRoot/FinanceTitleRow/Promotion"), "-20000");
    EXPECT_EQ(TextOf("FinanceTitleRoot/FinanceTitleRow/Profit"), "+31000");
    Click("SummaryTab");
    EXPECT_TRUE(IsActive("SummaryPage"));
}

}  // namespace
