// The end-of-sales view, on two pages chosen by the tabs at its top left. The results: the title's picture,
// name, genre and theme, its figures as a grid, and charts of the copies and the yuan of each day. The report:
// how the rating came about and what made the title sell, line by line, with a word of advice. The confirm
// button closes the view; it does not pause the game.
#include <string>

#include "game/core/language.h"
#include "game/core/pause.h"
#include "game/core/ui_kit.h"
#include "game/sales/end_of_sales.h"
#include "game/sales/sales_ui_parts.h"

namespace {
constexpr float kW = 1180, kH = 600;
constexpr float kTop = 76, kBodyH = 420;  // the pages' area
// Four rows of 96 take 384 of the 420 in kBodyH, which leaves 36 for the three gaps between them.
constexpr float kFactX = 300, kFactW = 254, kFactH = 96;
// The charts take what the two figure columns leave: kChartX comes to 808 plus two gaps and
// kChartW to 344 less two gaps, so the right margin stays 28. Wider figure boxes make the charts
// narrower.
constexpr float kChartX = kFactX + 2 * kFactW + 2 * ui::Gap, kChartW = kW - 28 - kChartX;
constexpr float kColumnW = (kW - 56 - ui::Gap) / 2, kRowY = 50, kRowH = 36;
// Ten rows of 36 that start at 50 end at 410, inside the 420 of a column. More rows need a smaller
// kRowH.
constexpr int kReportRows = 10;

// One figure of the grid: a caption over a value, optionally with a unit after it.
Text* Fact(GameObject* page, const std::string& field, int slot, const std::string& caption,
           const std::string& unit = "") {
    // Slots run left to right, then down: slot 5 is column 1 of row 2, so its top is kTop + 2 *
    // (kFactH + ui::Gap).
    const Rect r{kFactX + (slot % 2) * (kFactW + ui::Gap), kTop + (slot / 2) * (kFactH + ui::Gap), kFactW, kFactH};
    GameObject* box = ui::Panel(page, "Fact_" + field, r, ui::palette::Card, 12);
    ui::Label(box, "Caption", {14, 10, kFactW - 28, 24}, caption, ui::type::Small, ui::palette::SoftInk);
    // Left empty and returned, so the view can write the figure later. The box is 184 wide and
    // ends at 198, exactly where the unit's box begins.
    Text* value =
        ui::Label(box, "ZuoPinShow_" + field, {14, 38, kFactW - 70, 46}, "", ui::type::Title, ui::palette::Ink);
    if (!unit.empty())
        ui::Label(box, "Unit", {kFactW - 56, 46, 44, 30}, unit, ui::type::Small, ui::palette::SoftInk,
                  TextAlign::Right);
    return value;
}

Chart* DailyChart(GameObject* page, const std::string& name, float y, const std::string& caption) {
    GameObject* card =
        ui::Panel(page, name + "Card", {kChartX, y, kChartW, (kBodyH - ui::Gap) / 2}, ui::palette::Card, 12);
    ui::Label(card, "Caption", {14, 8, kChartW - 28, 24}, caption, ui::type::Small, ui::palette::SoftInk);
    // The chart leaves 36 above it for the caption and 10 below, hence the 46 taken off the card's
    // height.
    return ui::MakeChart(card, name, {10, 36, kChartW - 20, (kBodyH - ui::Gap) / 2 - 46});
}

// Creates the picture, texts and charts without content and stores each in the view, which needs
// these pointers to show a title. Captions and units are looked up once, while the page is built.
void BuildResultsPage(GameObject* page, ZuoPinShow& view) {
    GameObject* cover = ui::Panel(page, "Cover", {28, kTop, 248, kBodyH}, ui::palette::Card, 14);
    view.tupian = ui::Picture(cover, "ZuoPinShow_tupian", {24, 24, 200, 200}, "");
    view.tupian->rounding = 12;
    view.GameName = ui::Label(cover, "ZuoPinShow_GameName", {8, 244, 232, 40}, "", ui::type::Title, ui::palette::Ink,
                              TextAlign::Center);
    // Genre and theme meet at the dot: the genre ends at 120, aligned right, and the theme starts
    // at 128, aligned left, so the pair stays together whatever the length of either word.
    view.MainTypeName = ui::Label(cover, "ZuoPinShow_MainTypeName", {8, 292, 112, 30}, "", ui::type::Body,
                                  ui::palette::Secondary, TextAlign::Right);
    ui::Label(cover, "Dot", {120, 292, 8, 30}, "·", ui::type::Body, ui::palette::SoftInk, TextAlign::Center);
    view.SecondTypeName =
        ui::Label(cover, "ZuoPinShow_SecondTypeName", {128, 292, 112, 30}, "", ui::type::Body, ui::palette::Secondary);

    // Each figure needs a slot of its own from 0 to 7. Slot 8 would open a fifth row, which runs
    // past the pages' area and into the note below.
    view.Game_pingfne = Fact(page, "Game_pingfne", 0, Tr("Sales_Rating"));
    view.SetMOney = Fact(page, "SetMOney", 1, Tr("Sales_Match"));
    view.Game_maichufenshu = Fact(page, "Game_maichufenshu", 2, Tr("Sales_Sold"), Tr("Sales_CopiesUnit"));
    view.GetMoney = Fact(page, "GetMoney", 3, Tr("Sales_Revenue"), Tr("Sales_YuanUnit"));
    view.GetFans = Fact(page, "GetFans", 4, Tr("Sales_NewFans"), Tr("Sales_FansUnit"));
    view.Game_pingtai = Fact(page, "Game_pingtai", 5, Tr("Sales_Platform"));
    view.Gongsi_xp = Fact(page, "Gongsi_xp", 6, Tr("Sales_CompanyXp"), Tr("Sales_XpUnit"));
    view.salesDays = Fact(page, "salesDays", 7, Tr("Sales_SalesDays"), Tr("Sales_SalesDaysUnit"));
    view.Game_pingfne->color = ui::palette::Accent;

    view.dailyCopies = DailyChart(page, "DailyCopies", kTop, Tr("Sales_DailyCopiesChart"));
    // Half the area plus half a gap is the first card's height plus one whole gap: (420 - g) / 2 +
    // g = (420 + g) / 2.
    view.dailyRevenue = DailyChart(page, "DailyRevenue", kTop + (kBodyH + ui::Gap) / 2, Tr("Sales_DailyRevenueChart"));

    // Ends at x = 788, short of the confirm button, which starts at 932 on the same height.
    ui::Label(page, "Note", {28, kH - 84, 760, 60}, Tr("Sales_EndNote"), ui::type::Small, ui::palette::SoftInk)->wrap =
        true;
}

// Builds a fixed set of empty rows and returns pointers to them. The objects hang under the
// column; a ReportRow only refers to them.
std::vector<ReportRow> ReportColumn(GameObject* page, const std::string& name, float x, const std::string& title) {
    GameObject* column = ui::Panel(page, name, {x, kTop, kColumnW, kBodyH}, ui::palette::Card, 14);
    ui::Label(column, "Title", {16, 10, kColumnW - 32, 32}, title, ui::type::Body, ui::palette::Ink);
    std::vector<ReportRow> rows;
    for (int i = 0; i < kReportRows; ++i) {
        ReportRow row;
        // Band, caption, value and note are children of the row's own object, so one switch on
        // that object covers the whole line.
        row.row = column->CreateChild("Row" + std::to_string(i), {0, kRowY + i * kRowH, kColumnW, kRowH});
        if (i % 2 == 0) ui::Panel(row.row, "Band", {8, 0, kColumnW - 16, kRowH}, ui::palette::Panel, 8);
        row.caption = ui::Label(row.row, "Caption", {18, 0, 96, kRowH}, "", ui::type::Small, ui::palette::SoftInk);
        row.value =
            ui::Label(row.row, "Value", {112, 0, 104, kRowH}, "", ui::type::Body, ui::palette::Ink, TextAlign::Right);
        row.note = ui::Label(row.row, "Note", {232, 0, kColumnW - 248, kRowH}, "", 16, ui::palette::SoftInk);
        rows.push_back(row);
    }
    return rows;
}

void BuildReportPage(GameObject* page, ZuoPinShow& view) {
    view.ratingRows = ReportColumn(page, "RatingReport", 28, Tr("Sales_RatingReportTitle"));
    // Starts one gap after the first column and ends at kW - 28, because kColumnW is half of what
    // the margins and that gap leave.
    view.salesRows = ReportColumn(page, "SalesReport", 28 + kColumnW + ui::Gap, Tr("Sales_SalesReportTitle"));
    // Lies across both columns rather than inside one, since it speaks for the whole page. It
    // shows nothing until it is given a text.
    view.reportMissing = ui::Label(page, "ReportMissing", {28, kTop + 160, kW - 56, 60}, "", ui::type::Body,
                                   ui::palette::SoftInk, TextAlign::Center);
    view.advice = ui::Label(page, "Advice", {28, kH - 88, 820, 68}, "", ui::type::Small, ui::palette::Ink);
    view.advice->wrap = true;
}

Toggle* Tab(GameObject* panel, ZuoPinShow& view, ToggleGroup* group, const std::string& name, float x,
            const std::string& label) {
    Toggle* tab = ui::MakeToggle(panel, name, {x, 18, 110, 42}, label, group);
    // ShowPage gets no argument, so it has to find the chosen page from the state of the toggles.
    tab->onValueChanged.Add(&view, "ZuoPinShow.ShowPage", &ZuoPinShow::ShowPage);
    return tab;
}
}  // namespace

// Needs c.view to be set, as it is dereferenced at once. Apart from the player data, this sets all
// of the view's public pointers and both row lists.
void BuildEndOfSalesView(GameSceneLayers& layers, const SalesControllers& c) {
    ZuoPinShow& view = *c.view;
    ui::Modal modal = ui::MakeModal(layers.panels, "Gamexinximianban", kW, kH, Tr("Sales_EndTitle"));
    modal.panel->AddComponent<ManagementPanel>();  // the game may stand still while it is open
    GameObject* panel = modal.panel;
    // The root rather than the panel, so that opening or closing the view takes the backdrop
    // along.
    view.Gamexinximianban = modal.root;

    auto* tabs = panel->AddComponent<ToggleGroup>();
    view.resultsTab = Tab(panel, view, tabs, "ResultsTab", 28, Tr("Sales_ResultsTab"));
    view.reportTab = Tab(panel, view, tabs, "ReportTab", 28 + 110 + 8, Tr("Sales_ReportTab"));
    // Without notifying, because ShowPage would otherwise run before the two pages below exist.
    view.resultsTab->SetIsOnWithoutNotify(true);

    // Both pages cover the whole panel from its origin, so positions on a page are the same as
    // positions on the panel.
    view.resultsPage = panel->CreateChild("ResultsPage", {0, 0, kW, kH});
    BuildResultsPage(view.resultsPage, view);
    view.reportPage = panel->CreateChild("ReportPage", {0, 0, kW, kH});
    BuildReportPage(view.reportPage, view);
    view.reportPage->SetActive(false);

    // Belongs to the panel, not to a page, so it stays in place whichever tab is chosen.
    Button* done = ui::MakeButton(panel, "QuerenGuanbi", {kW - 28 - 220, kH - 84, 220, 60}, Tr("Sales_EndOk"));
    done->onClick.Add(&view, "ZuoPinShow.QuerenGuanbi", &ZuoPinShow::QuerenGuanbi);
    ui::SetWayOut(panel, done);  // Esc: the same as the confirm button
}
