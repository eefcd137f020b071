// The finances overview: two pages chosen by the tabs at its top left. The summary: the period (this month, last
// month, this year, a past year), the income and the costs of each category in it with their totals, and charts
// of the cash at each month's end and of each month's profit. The titles: each title's revenue, the platform's
// share, its promotion and its profit. The money of the top bar opens it.
#include "game/core/finances_ui.h"

#include <string>

#include "engine/lazy_list.h"
#include "game/core/finances.h"
#include "game/core/language.h"
#include "game/core/pause.h"
#include "game/core/ui_kit.h"

namespace {
using namespace ui;

constexpr float kW = 1040, kH = 600;  // leaves the lowest place of the event notices free
constexpr float kTop = 150;           // the table starts under the period row
constexpr float kTableX = 28, kTableW = 430, kRowH = 30;
// Works out to a chart column from x 482, 530 wide, which leaves the same 28 at the right edge as
// the table has at the left.
constexpr float kChartX = kTableX + kTableW + 24, kChartW = kW - 28 - kChartX, kChartH = 200;
// Gives 970, which is 14 less than the width of the scroll area the rows lie in.
constexpr float kTitleRowW = kW - 56 - 14, kTitleRowH = 44;

// The categories in the order the summary lists them: the income first.
constexpr MoneyCategory kRows[] = {
    MoneyCategory::TitleRevenue, MoneyCategory::Rescue, MoneyCategory::Other,      MoneyCategory::PlatformShare,
    MoneyCategory::Promotion,    MoneyCategory::Rent,   MoneyCategory::CompanyFee, MoneyCategory::Partner,
    MoneyCategory::Shop,         MoneyCategory::Study,
};

// Returns only the amount's text, which the panel rewrites; the caption is fixed here. Rows 0 to
// 12 (ten categories and three totals) run from y 154 to 544, just above the "Since" line at 550,
// so one more row would run into it.
Text* AmountRow(GameObject* page, const std::string& name, int row, const std::string& caption, bool strong = false) {
    const float y = kTop + 4 + row * kRowH;
    GameObject* line = page->CreateChild(name, {kTableX, y, kTableW, kRowH});
    // Every second row gets a band, which must not catch the pointer.
    if (row % 2 == 0)
        Panel(line, "Band", {0, 0, kTableW, kRowH}, palette::Card, 8)->GetComponent<Image>()->raycastTarget = false;
    Label(line, "Caption", {14, 0, 220, kRowH}, caption, strong ? type::Body : type::Small,
          strong ? palette::Ink : palette::SoftInk);
    return Label(line, "Amount", {kTableW - 214, 0, 200, kRowH}, "0", type::Body, palette::Ink, TextAlign::Right);
}

// Both tabs share one handler without arguments: Redraw looks at whether titlesTab is on to choose
// the page.
Toggle* Tab(GameObject* panel, FinancesPanel& f, ToggleGroup* group, const std::string& name, float x,
            const std::string& label) {
    Toggle* tab = MakeToggle(panel, name, {x, 18, 110, 42}, label, group);
    tab->onValueChanged.Add(&f, "FinancesPanel.ShowPage", &FinancesPanel::ShowPage);
    return tab;
}

void BuildSummaryPage(GameObject* page, FinancesPanel& f) {
    auto* group = page->AddComponent<ToggleGroup>();
    const std::string labels[] = {Tr("Core_FinancesThisMonth"), Tr("Core_FinancesLastMonth"),
                                  Tr("Core_FinancesThisYear"), Tr("Core_FinancesPastYear")};
    // Names and labels must keep the order of FinancePeriod, because ChoosePeriod turns a toggle's
    // position into the period.
    const char* names[] = {"ThisMonth", "LastMonth", "ThisYear", "PastYear"};
    for (int i = 0; i < 4; ++i) {
        Toggle* t = MakeToggle(page, names[i], {kTableX + i * 96.0f, 72, 88, 40}, labels[i], group);
        t->onValueChanged.Add(&f, "FinancesPanel.ChoosePeriod", &FinancesPanel::ChoosePeriod);
        f.periods[i] = t;
    }
    // Matches the panel's initial period_. It is set without notice, as the handler would redraw a
    // panel that is only half built.
    f.periods[0]->SetIsOnWithoutNotify(true);
    // The year controls start at 420, after the four toggles, and end at 600. Redraw shows them
    // only for a past year.
    const float yearX = kTableX + 4 * 96.0f + 8;
    f.earlierYear = MakeButton(page, "EarlierYear", {yearX, 74, 40, 36}, "◀", ButtonStyle::Neutral);
    f.earlierYear->onClick.Add(&f, "FinancesPanel.EarlierYear", &FinancesPanel::EarlierYear);
    SetTooltip(f.earlierYear->gameObject(), Tr("Core_FinancesEarlierYear"));
    f.pastYearText =
        Label(page, "PastYearText", {yearX + 44, 72, 92, 40}, "", type::Body, palette::Ink, TextAlign::Center);
    f.laterYear = MakeButton(page, "LaterYear", {yearX + 140, 74, 40, 36}, "▶", ButtonStyle::Neutral);
    f.laterYear->onClick.Add(&f, "FinancesPanel.LaterYear", &FinancesPanel::LaterYear);
    SetTooltip(f.laterYear->gameObject(), Tr("Core_FinancesLaterYear"));

    int row = 0;
    Label(page, "TableCaption", {kTableX + 4, kTop - 28, 300, 24}, Tr("Core_FinancesTableCaption"), type::Small,
          palette::SoftInk);
    for (MoneyCategory c : kRows) {
        // The place on screen follows kRows, but the text is stored under the category's own
        // value, where ShowSummary looks for it. So kRows can be reordered freely; a category left
        // out of it has no row, and its null text is skipped.
        f.amounts[static_cast<std::size_t>(c)] =
            AmountRow(page, std::string("Row_") + CategoryKey(c), row++, CategoryName(c));
    }
    // The totals continue the same row count, so they move down if a category is added.
    f.income = AmountRow(page, "Row_income", row++, Tr("Core_FinancesIncome"), true);
    f.costs = AmountRow(page, "Row_costs", row++, Tr("Core_FinancesCosts"), true);
    f.profit = AmountRow(page, "Row_profit", row++, Tr("Core_FinancesProfit"), true);
    f.profit->size = type::Title;

    // Hands back two things: the chart as the result and its caption through the reference. The
    // chart starts 36 down to clear the caption and, at 154 high, ends 10 above the card's lower
    // edge.
    const auto chart = [&](const std::string& name, float y, Text*& caption) {
        GameObject* card = Panel(page, name + "Card", {kChartX, y, kChartW, kChartH}, palette::Card, 12);
        caption = Label(card, "Caption", {14, 8, kChartW - 28, 24}, "", type::Small, palette::SoftInk);
        return MakeChart(card, name, {10, 36, kChartW - 20, kChartH - 46});
    };
    // The cards are stacked: the first takes y 120 to 320, the second starts one Gap below it.
    f.moneyChart = chart("CashChart", kTop - 30, f.moneyCaption);
    f.moneyChart->style = ChartStyle::Line;
    f.profitChart = chart("ProfitChart", kTop - 30 + kChartH + Gap, f.profitCaption);
}

// FillTitleRow finds the texts by these child names, so a renamed child would stay blank. The four
// columns are 140 wide at steps of 152, and the last ends at 946 within the row's 970.
GameObject* TitleRowTemplate(Scene& scene) {
    GameObject* row = scene.CreateTemplate("FinanceTitleRow", {0, 0, kTitleRowW, kTitleRowH});
    Panel(row, "Back", {0, 0, kTitleRowW, kTitleRowH}, palette::Card, 10)->GetComponent<Image>()->raycastTarget = false;
    Label(row, "Name", {14, 0, 330, kTitleRowH}, "", type::Body)->ellipsis = true;
    const char* columns[] = {"Revenue", "Share", "Promotion", "Profit"};
    for (int i = 0; i < 4; ++i)
        Label(row, columns[i], {350 + i * 152.0f, 0, 140, kTitleRowH}, "", type::Body, palette::Ink, TextAlign::Right);
    return row;
}

void BuildTitlesPage(Scene& scene, GameObject* page, FinancesPanel& f) {
    // In the order of the template's columns: Revenue, Share, Promotion, Profit.
    const std::string heads[] = {CategoryName(MoneyCategory::TitleRevenue), CategoryName(MoneyCategory::PlatformShare),
                                 CategoryName(MoneyCategory::Promotion), Tr("Core_FinancesProfit")};
    Label(page, "NameHead", {28 + 14, 76, 300, 30}, Tr("Core_FinancesTitlesHead"), type::Small, palette::SoftInk);
    // Uses the template's 350 and 152 plus the 28 at which the scroll area starts, so that heads
    // and amounts line up. Change them together.
    for (int i = 0; i < 4; ++i)
        Label(page, std::string("Head") + std::to_string(i), {28 + 350 + i * 152.0f, 76, 140, 30}, heads[i],
              type::Small, palette::SoftInk, TextAlign::Right);
    // The area is 420 high and ends at 530, clear of the "Since" line at 550.
    ScrollArea area = MakeScrollArea(page, "FinanceTitles", {28, 110, kW - 56, kH - 110 - 70}, "FinanceTitleRoot");
    f.titleRoot = area.content;
    f.titleRowTemplate = TitleRowTemplate(scene);
    auto* rows = area.content->AddComponent<LazyList>();  // only the rows in view are made
    rows->view = area.view;
    rows->cellTemplate = f.titleRowTemplate;
    rows->gap = 4;
    // Keeps a reference to the panel, which must live as long as the list; the panel sits on the
    // window that holds this page.
    rows->fill = [&f](GameObject* row, int index) { f.FillTitleRow(row, index); };
    // ShowTitles shows this text only while the ledger has no titles.
    f.titlesEmpty = Label(page, "TitlesEmpty", {28, 250, kW - 56, 40}, Tr("Core_FinancesTitlesEmpty"), type::Body,
                          palette::SoftInk, TextAlign::Center);
}
}  // namespace

// Takes the layers with the top bar already built, as its "Money" is looked up below; without it
// the window is made but this way in is left out.
void BuildFinancesUi(GameSceneLayers& layers) {
    Modal m = MakeModal(layers.panels, "Finances", kW, kH, Tr("Core_FinancesTitle"));
    auto* f = m.root->AddComponent<FinancesPanel>();  // on its window: it follows the ledger only while open
    m.panel->AddComponent<ManagementPanel>();         // the game may stand still while it is open
    f->window = m.root;
    CloseButton(m.panel)->onClick.Add(f, "FinancesPanel.Close", &FinancesPanel::Close);

    // A group of its own, apart from that of the periods, so that choosing a page leaves the
    // chosen period on.
    auto* tabs = m.panel->AddComponent<ToggleGroup>();
    f->summaryTab = Tab(m.panel, *f, tabs, "SummaryTab", 28, Tr("Core_FinancesSummaryTab"));
    f->titlesTab = Tab(m.panel, *f, tabs, "TitlesTab", 28 + 110 + 8, Tr("Core_FinancesTitlesTab"));
    f->summaryTab->SetIsOnWithoutNotify(true);

    // Both pages cover the whole panel at the same place, so their children use the panel's
    // coordinates and only one page may be active at a time.
    f->summaryPage = m.panel->CreateChild("SummaryPage", {0, 0, kW, kH});
    BuildSummaryPage(f->summaryPage, *f);
    f->titlesPage = m.panel->CreateChild("TitlesPage", {0, 0, kW, kH});
    BuildTitlesPage(layers.scene, f->titlesPage, *f);
    f->titlesPage->SetActive(false);
    // Belongs to the panel and not to a page, so it stays visible on both.
    f->since = Label(m.panel, "Since", {28, kH - 50, kW - 56, 30}, "", type::Small, palette::SoftInk);

    // The money of the top bar opens the overview: a click on where the money stands asks where it went.
    if (GameObject* money = layers.topBar->FindChild("Money")) {
        // A fully clear image gives the click an area without changing how the money looks.
        auto* back = money->AddComponent<Image>();
        back->color = Colors::Clear;
        back->rounding = 12;
        money->AddComponent<Button>()->onClick.Add(f, "FinancesPanel.Open", &FinancesPanel::Open);
        Picture(money, "FinancesIcon", {money->rect.w - 34, 10, 28, 28}, "Icons/finances");
        // The tip that the money already has is kept, with the hint about opening added after it;
        // SetTooltip alone would lose it.
        const Tooltip* tip = money->GetComponent<Tooltip>();
        const std::string open = Tr("Core_FinancesOpenTip");
        SetTooltip(money, tip ? Tr("Core_SentenceThen", {tip->text, open}) : open);
    }
}
