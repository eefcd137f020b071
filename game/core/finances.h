// The finances overview: where the money came from and where it went, from the ledger. Its first page sums the
// income and the costs by category for this month, last month, this year or a past year, with charts of the
// cash and of the monthly profit; its second page lists each title's revenue, the platform's share, its
// promotion and what it earned after them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/chart.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "game/core/ledger.h"

struct PlayerData;

enum class FinancePeriod { ThisMonth, LastMonth, ThisYear, PastYear };

// A span of calendar months, both ends included.
struct MonthSpan {
    int fromYear = 0, fromMonth = 0, toYear = 0, toMonth = 0;
    bool empty = false;  // there is no such month (last month of a new game's first days)
};
// The months of a period, seen from the calendar month (year, month); `pastYear` for PastYear.
MonthSpan SpanOf(FinancePeriod period, int year, int month, int pastYear);
// The calendar months a chart shows for a period, oldest first: the months of the year for a year, else the
// latest `recent` months up to now; none before the ledger's first month.
std::vector<std::pair<int, int>> ChartMonths(FinancePeriod period, int year, int month, int pastYear,
                                             const LedgerBook& book, int recent = 24);
// The cash at the end of each of `months` (the running month `now`: `moneyNow`), and the profit of each.
std::vector<double> MoneyAtMonthEnds(const LedgerBook& book, const std::vector<std::pair<int, int>>& months,
                                     std::pair<int, int> now, double moneyNow);
std::vector<double> ProfitOfMonths(const LedgerBook& book, const std::vector<std::pair<int, int>>& months);

class FinancesPanel : public StaticScript<FinancesPanel> {
public:
    SOLODEV_CLASS_NAME(FinancesPanel)

    GameObject* window = nullptr;  // the whole dialog
    GameObject* summaryPage = nullptr;
    GameObject* titlesPage = nullptr;
    Toggle* summaryTab = nullptr;
    Toggle* titlesTab = nullptr;
    std::array<Toggle*, 4> periods{};  // by FinancePeriod
    Button* earlierYear = nullptr;
    Button* laterYear = nullptr;
    Text* pastYearText = nullptr;
    std::array<Text*, kMoneyCategories> amounts{};  // the rows of the categories
    Text* income = nullptr;
    Text* costs = nullptr;
    Text* profit = nullptr;
    Text* since = nullptr;  // the month the ledger begins
    Text* moneyCaption = nullptr;
    Text* profitCaption = nullptr;
    Chart* moneyChart = nullptr;
    Chart* profitChart = nullptr;
    GameObject* titleRoot = nullptr;         // parent of the title rows, with the LazyList that makes those in view
    GameObject* titleRowTemplate = nullptr;  // one row: Name, Revenue, Share, Promotion, Profit
    Text* titlesEmpty = nullptr;

    void Open();
    void Close();
    void ShowPage();      // the tabs
    void ChoosePeriod();  // the period toggles
    void EarlierYear();
    void LaterYear();
    // Shows the ledger's title `index` in a row of the list.
    void FillTitleRow(GameObject* row, int index);
    // While open, the figures follow the ledger.
    void Update() override;

private:
    FinancePeriod period_ = FinancePeriod::ThisMonth;
    int pastYear_ = -1;  // the past year chosen, -1 until one is
    int shownRevision_ = -1;
    void Redraw();
    void ShowSummary(const PlayerData& d, const LedgerBook& book);
    void ShowCharts(const PlayerData& d, const LedgerBook& book);
    void ShowTitles(const LedgerBook& book);
};

// What a notice about money opens: the finances overview.
std::function<void()> OpenFinances();
