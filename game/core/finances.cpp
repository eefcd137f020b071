/*
 * Turns the ledger's months and titles into the figures, charts and rows of the finances window.
 * The functions before the panel work out spans, chart months and values from their arguments
 * alone, so they need no window. The panel's handlers only change a choice and then call Redraw,
 * which brings the choices within what the ledger covers before it fills the visible page. Update
 * calls Redraw too, whenever the ledger's revision differs from the one last drawn.
 */
#include "game/core/finances.h"

#include <algorithm>
#include <cstdint>

#include "engine/lazy_list.h"
#include "engine/saturating.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"

namespace {
using Month = std::pair<int, int>;

// Steps one month back in place: 3/1 becomes 2/12. Year 0 also has a month 0 before its month 1,
// so 0/1 becomes 0/0. From month 0 there is no step back: the result is false and both values stay
// as they were.
bool Previous(int& year, int& month) {
    if (month > 1) {
        --month;
    } else if (month == 1) {
        if (year == 0) {
            month = 0;
        } else {
            --year;
            month = 12;
        }
    } else {
        return false;
    }
    return true;
}

// In the form of every other screen's money, with the sign of an income.
std::string Signed(double amount) {
    // The plus starts at half a unit, the same limit as in Tone, so sign and colour agree: 0.4
    // gets neither a plus nor the colour of a gain.
    const std::string figure = CompactFigure(amount);
    return amount >= 0.5 ? "+" + figure : figure;
}
// Amounts within half a unit of zero count as neither gain nor loss and keep the neutral colour.
Color Tone(double amount) {
    if (amount >= 0.5) return ui::palette::MatchSoft;
    if (amount <= -0.5) return ui::palette::Shortfall;
    return ui::palette::SoftInk;
}
void ShowAmount(Text* text, double amount) {
    if (!text) return;
    text->text = Signed(amount);
    text->color = Tone(amount);
}
std::string MonthName(int year, int month) {
    return Tr("Core_FinancesMonth", {std::to_string(year), std::to_string(month)});
}
}  // namespace

// Whole years run from month 0 to 12, so that year 0 includes its month 0. A past year must lie
// before the current one: in year 3, pastYear 2 gives 2/0 to 2/12, while 3 or -1 gives an empty
// span.
MonthSpan SpanOf(FinancePeriod period, int year, int month, int pastYear) {
    switch (period) {
        case FinancePeriod::ThisMonth: return {year, month, year, month};
        case FinancePeriod::LastMonth: {
            int y = year, m = month;
            // The dates of an empty span are only filler; callers must look at the flag first, as
            // ShowSummary does.
            if (!Previous(y, m)) return {year, month, year, month, true};
            return {y, m, y, m};
        }
        case FinancePeriod::ThisYear: return {year, 0, year, 12};
        case FinancePeriod::PastYear: return {pastYear, 0, pastYear, 12, pastYear < 0 || pastYear >= year};
    }
    return {year, month, year, month, true};
}

// With a ledger that begins in 2/5 and the current month 3/4, ThisYear gives 3/1 to 3/4 and past
// year 2 gives 2/5 to 2/12. Both month periods give the same run of recent months ending now,
// since one or two points would make a poor chart.
std::vector<Month> ChartMonths(FinancePeriod period, int year, int month, int pastYear, const LedgerBook& book,
                               int recent) {
    const int64_t first = MonthOrder(book.sinceYear, book.sinceMonth);
    std::vector<Month> months;
    if (period == FinancePeriod::ThisYear || period == FinancePeriod::PastYear) {
        const int y = period == FinancePeriod::ThisYear ? year : pastYear;
        const int last = y == year ? month : 12;
        // Only year 0 has a month 0. The comparison with the current month also keeps out a past
        // year that lies in the future.
        for (int m = y == 0 ? 0 : 1; m <= last; ++m)
            if (MonthOrder(y, m) >= first && MonthOrder(y, m) <= MonthOrder(year, month)) months.emplace_back(y, m);
        return months;
    }
    int y = year, m = month;
    // Collects from the newest month back, hence the reversal below. With 24 months and the
    // current month 3/4, it reaches back to 1/5 unless the ledger begins later.
    for (int n = 0; n < recent && MonthOrder(y, m) >= first; ++n) {
        months.emplace_back(y, m);
        if (!Previous(y, m)) break;
    }
    std::reverse(months.begin(), months.end());
    return months;
}

// A month without an entry had no change, so it repeats the cash of the month before. Say the
// first entries are 2/3 with money 500 and profit 100, and 2/5 with money 700: the months 2/2 to
// 2/5 then give 400, 500, 500, 700.
std::vector<double> MoneyAtMonthEnds(const LedgerBook& book, const std::vector<Month>& months, Month now,
                                     double moneyNow) {
    std::vector<double> out;
    if (months.empty()) return out;
    // The cash before the first month shown: after the last change of an earlier month, or, before any, the cash
    // the first recorded month started with.
    double carry = moneyNow;
    const LedgerMonth* before = nullptr;
    const LedgerMonth* after = nullptr;
    const int64_t start = MonthOrder(months.front().first, months.front().second);
    // Finds the last entry before the first month shown and the first entry from it on. This
    // relies on book.months running from oldest to newest.
    for (const LedgerMonth& m : book.months) {
        if (MonthOrder(m.year, m.month) < start)
            before = &m;
        else if (!after)
            after = &m;
    }
    // With no entry at all, carry stays at moneyNow and the line is flat.
    if (before)
        carry = before->money;
    else if (after)
        carry = after->money - after->Profit();  // the profit is the month's change of the cash
    for (const Month& month : months) {
        // The running month shows the cash of the moment, whatever its entry says.
        if (const LedgerMonth* m = book.Find(month.first, month.second)) carry = m->money;
        out.push_back(month == now ? moneyNow : carry);
    }
    return out;
}

// A month without an entry gives 0 instead of being left out, so that the values stay in step with
// the chart's labels.
std::vector<double> ProfitOfMonths(const LedgerBook& book, const std::vector<Month>& months) {
    std::vector<double> out;
    for (const Month& m : months) {
        const LedgerMonth* found = book.Find(m.first, m.second);
        out.push_back(found ? found->Profit() : 0);
    }
    return out;
}

// Each opening starts on the summary, but the period and past year chosen earlier are kept. The
// tabs are set without notice because Redraw follows anyway.
void FinancesPanel::Open() {
    SetActive(window, true);
    if (summaryTab) summaryTab->SetIsOnWithoutNotify(true);
    if (titlesTab) titlesTab->SetIsOnWithoutNotify(false);
    shownRevision_ = -1;
    Redraw();
}

void FinancesPanel::Close() { SetActive(window, false); }

void FinancesPanel::ShowPage() { Redraw(); }

// The handler isn't told which toggle changed, so it looks for the one that is on; positions in
// periods equal the values of FinancePeriod. If none is on, the old period stays.
void FinancesPanel::ChoosePeriod() {
    for (std::size_t i = 0; i < periods.size(); ++i)
        if (periods[i] && periods[i]->isOn()) period_ = static_cast<FinancePeriod>(i);
    Redraw();
}

// No limit is checked here: Redraw disables the button at the ledger's first year and corrects the
// value.
void FinancesPanel::EarlierYear() {
    --pastYear_;
    Redraw();
}

void FinancesPanel::LaterYear() {
    ++pastYear_;
    Redraw();
}

// Without a ledger the fallback false means no redraw.
void FinancesPanel::Update() {
    if (With<Ledger>([this](auto& ledger) { return ledger.revision() != shownRevision_; }, false)) Redraw();
}

void FinancesPanel::Redraw() {
    const PlayerData* record = CurrentRecord();
    const Ledger* ledger = With<Ledger>([](auto& l) { return &l; }, nullptr);
    // Leaves the window as it was and shownRevision_ unset, so that Update can try again once both
    // exist.
    if (!record || !ledger) return;
    shownRevision_ = ledger->revision();
    const PlayerData& d = *record;
    const LedgerBook& book = ledger->book();
    const bool titles = titlesTab && titlesTab->isOn();
    SetActive(summaryPage, !titles);
    SetActive(titlesPage, titles);
    SetText(since, Tr("Core_FinancesSince", {MonthName(book.sinceYear, book.sinceMonth)}));
    // The period controls can wait, because they are hidden with the summary page and choosing
    // that tab redraws.
    if (titles) {
        ShowTitles(book);
        return;
    }
    // The past years the ledger saw; the choice stays within them.
    const int lastPast = SaturatingSub(d.DateTime_Nian, 1);
    const bool anyPast = lastPast >= book.sinceYear;
    // If the ledger begins in year 2 and it is now year 5, lastPast is 4: an unset -1 becomes 4
    // and a 1 becomes 2. If it is still year 2, the result is 2, which is no past year, and the
    // period falls back to ThisYear below.
    if (pastYear_ < 0 || pastYear_ > lastPast) pastYear_ = lastPast;
    pastYear_ = std::max(pastYear_, book.sinceYear);
    if (Toggle* past = periods[static_cast<std::size_t>(FinancePeriod::PastYear)]) {
        ui::SetUnavailable(past, !anyPast, Tr("Core_FinancesNoPastYear"));
        if (!anyPast && period_ == FinancePeriod::PastYear) period_ = FinancePeriod::ThisYear;
    }
    if (Toggle* last = periods[static_cast<std::size_t>(FinancePeriod::LastMonth)]) {
        // The -1 is not used for LastMonth.
        const bool none = SpanOf(FinancePeriod::LastMonth, d.DateTime_Nian, d.DateTime_yue, -1).empty;
        ui::SetUnavailable(last, none, Tr("Core_FinancesNoLastMonth"));
        if (none && period_ == FinancePeriod::LastMonth) period_ = FinancePeriod::ThisMonth;
    }
    // period_ decides and the toggles follow. Setting them with notice would call ChoosePeriod,
    // which calls Redraw again.
    for (std::size_t i = 0; i < periods.size(); ++i)
        if (periods[i]) periods[i]->SetIsOnWithoutNotify(static_cast<std::size_t>(period_) == i);
    const bool past = period_ == FinancePeriod::PastYear;
    SetActive(pastYearText ? pastYearText->gameObject() : nullptr, past);
    SetText(pastYearText, Tr("Core_FinancesYear", {std::to_string(pastYear_)}));
    if (earlierYear) {
        SetActive(earlierYear->gameObject(), past);
        earlierYear->interactable = pastYear_ > book.sinceYear;
    }
    if (laterYear) {
        SetActive(laterYear->gameObject(), past);
        laterYear->interactable = pastYear_ < lastPast;
    }
    // Both read period_ and pastYear_, so they must come after the corrections above.
    ShowSummary(d, book);
    ShowCharts(d, book);
}

void FinancesPanel::ShowSummary(const PlayerData& d, const LedgerBook& book) {
    const MonthSpan span = SpanOf(period_, d.DateTime_Nian, d.DateTime_yue, pastYear_);
    // An empty span shows a blank month instead of the figures of its filler dates.
    const LedgerMonth sum =
        span.empty ? LedgerMonth{} : book.Sum(span.fromYear, span.fromMonth, span.toYear, span.toMonth);
    for (std::size_t i = 0; i < kMoneyCategories; ++i) ShowAmount(amounts[i], sum.amounts[i]);
    ShowAmount(income, sum.Income());
    ShowAmount(costs, sum.Costs());
    ShowAmount(profit, sum.Profit());
}

void FinancesPanel::ShowCharts(const PlayerData& d, const LedgerBook& book) {
    const auto months = ChartMonths(period_, d.DateTime_Nian, d.DateTime_yue, pastYear_, book);
    std::vector<std::string> labels;
    for (const Month& m : months) labels.push_back(Tr("Core_FinancesChartMonth", {std::to_string(m.second)}));
    // The labels carry only the month number, so the caption names the years. front() and back()
    // need at least one month.
    const std::string span = months.empty()
                                 ? std::string()
                                 : Tr("Core_FinancesSpan", {MonthName(months.front().first, months.front().second),
                                                            MonthName(months.back().first, months.back().second)});
    SetText(moneyCaption, Tr("Core_FinancesCashCaption", {span}));
    SetText(profitCaption, Tr("Core_FinancesProfitCaption", {span}));
    const auto fill = [&](Chart* chart, std::vector<double> values) {
        if (!chart) return;
        chart->values = std::move(values);
        chart->labels = labels;
        chart->format = [](double v) { return CompactFigure(v); };
        chart->emptyText = Tr("Core_FinancesChartEmpty");
    };
    // Both series come from the same months as the labels, so each value stands over its own
    // month.
    fill(moneyChart, MoneyAtMonthEnds(book, months, {d.DateTime_Nian, d.DateTime_yue}, d.Money));
    fill(profitChart, ProfitOfMonths(book, months));
}

void FinancesPanel::ShowTitles(const LedgerBook& book) {
    SetActive(titlesEmpty ? titlesEmpty->gameObject() : nullptr, book.titles.empty());
    // The list calls FillTitleRow for the rows it needs, so only the count is passed on.
    if (auto* rows = titleRoot ? titleRoot->GetComponent<LazyList>() : nullptr)
        rows->Show(static_cast<int>(book.titles.size()));
}

// Runs when the list fills a row, not necessarily during Redraw, so it fetches the ledger afresh
// and checks the index against the current titles.
void FinancesPanel::FillTitleRow(GameObject* row, int index) {
    const LedgerBook* book = With<Ledger>([](auto& l) { return &l.book(); }, nullptr);
    if (!book || index < 0 || index >= static_cast<int>(book->titles.size())) return;
    const LedgerTitle& t = book->titles[static_cast<std::size_t>(index)];
    // The names must match the children made by TitleRowTemplate. A missing amount gives null,
    // which ShowAmount skips.
    const auto text = [row](const char* name) {
        GameObject* o = row->FindChild(name);
        return o ? o->GetComponent<Text>() : nullptr;
    };
    SetText(text("Name"), t.name.empty() ? Tr("Core_FinancesUnnamedTitle", {std::to_string(t.saveNum)})
                                         : Tr("Core_TitleName", {t.name}));
    ShowAmount(text("Revenue"), t.revenue);
    ShowAmount(text("Share"), t.platformShare);
    ShowAmount(text("Promotion"), t.promotion);
    ShowAmount(text("Profit"), t.Profit());
}

std::function<void()> OpenFinances() {
    // The panel is looked up at the click, so a notice that waits holds no pointer to it.
    return [] { With<FinancesPanel>([](auto& f) { f.Open(); }); };
}
