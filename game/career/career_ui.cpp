// The career report (score and its parts, the best title, money and fans year by year, goals and titles, and the
// choice to play on) and the hall of fame that the title menu opens.
#include "game/career/career_ui.h"

#include <string>

#include "game/career/career.h"
#include "game/career/hall_of_fame.h"
#include "game/core/language.h"
#include "game/core/ui_kit.h"

namespace {
// Rectangles are given as x, y, width and height, with y counted downward from the top of the
// parent, so kReportH - 80 places a button near the lower edge.
constexpr float kReportW = 1040, kReportH = 650;
constexpr float kLeftW = 470;
// A row is 24 units narrower than the scroll area that holds it, which is kFameW - 2 * ui::Pad
// wide. Change the two widths together.
constexpr float kFameW = 900, kFameH = 600, kRowW = kFameW - 2 * ui::Pad - 24, kRowH = 84;

// Only the captions get their words here. The texts that depend on the career are made blank and
// their pointers stored in the controller, so this has to run before anything is written through
// those fields.
void BuildReportParts(GameObject* page, CareerController& career) {
    GameObject* card = ui::Panel(page, "ScoreCard", {ui::Pad, 96, kLeftW, 388}, ui::palette::Card);
    ui::Label(card, "ScoreCaption", {20, 12, 200, 28}, Tr("Career_ScoreCaption"), ui::type::Body, ui::palette::SoftInk);
    career.Score = ui::Label(card, "Score", {20, 40, kLeftW - 40, 64}, "", 52, ui::palette::Accent);
    // Rows are 44 apart and 38 high, which leaves gaps of 6. The last one (i = 5) starts at 114 +
    // 220 = 334 and ends at 372, inside the card's 388. A seventh row would need a taller card and
    // longer arrays in the controller.
    for (int i = 0; i < 6; ++i) {
        GameObject* row =
            ui::Panel(card, "Part" + std::to_string(i), {16, 114 + i * 44.0f, kLeftW - 32, 38}, ui::palette::Panel, 10);
        career.PartName[i] = ui::Label(row, "Name", {12, 0, 100, 38}, "", ui::type::Body, ui::palette::Ink);
        career.PartFigure[i] = ui::Label(row, "Figure", {112, 0, 200, 38}, "", ui::type::Small, ui::palette::SoftInk);
        // The column starts at 312 and is 470 - 32 - 324 = 114 wide, so the right-aligned points
        // end 12 units before the edge of the 438 wide row, the same margin as the name has on the
        // left.
        career.PartPoints[i] = ui::Label(row, "Points", {312, 0, kLeftW - 32 - 324, 38}, "", ui::type::Body,
                                         ui::palette::Secondary, TextAlign::Right);
    }
    ui::Label(page, "BestCaption", {ui::Pad, 494, 200, 24}, Tr("Career_BestCaption"), ui::type::Small,
              ui::palette::SoftInk);
    // The score card ends at 96 + 388 = 484; the caption, the best title and the totals follow
    // below it over their own fixed heights.
    career.BestTitle = ui::Label(page, "BestTitle", {ui::Pad, 518, kReportW - 2 * ui::Pad, 30}, "", ui::type::Body);
    career.Totals = ui::Label(page, "Totals", {ui::Pad, 550, kReportW - 2 * ui::Pad, 28}, "", ui::type::Small,
                              ui::palette::SoftInk);
}

void BuildReportCharts(GameObject* page, CareerController& career) {
    // The charts take what the left card leaves: they start 20 units after it and end ui::Pad
    // before the page's right edge.
    const float x = ui::Pad + kLeftW + 20, w = kReportW - x - ui::Pad;
    GameObject* money = ui::Panel(page, "MoneyByYear", {x, 96, w, 188}, ui::palette::Card);
    ui::Label(money, "Caption", {14, 6, w - 28, 26}, Tr("Career_MoneyByYear"), ui::type::Small, ui::palette::SoftInk);
    career.MoneyChart = ui::MakeChart(money, "MoneyChart", {10, 32, w - 20, 150});
    career.MoneyChart->style = ChartStyle::Line;
    // The second card starts 12 units below the first, which ends at 284, and itself ends at 484,
    // level with the score card.
    GameObject* fans = ui::Panel(page, "FansByYear", {x, 296, w, 188}, ui::palette::Card);
    ui::Label(fans, "Caption", {14, 6, w - 28, 26}, Tr("Career_FansByYear"), ui::type::Small, ui::palette::SoftInk);
    career.FansChart = ui::MakeChart(fans, "FansChart", {10, 32, w - 20, 150});
    career.FansChart->style = ChartStyle::Line;
}

// HallOfFameList::Open fills a copy of this row by child name, so "Rank", "Name", "Score",
// "Figures" and "Best" must stay the same in both places.
GameObject* FameRowTemplate(Scene& scene) {
    GameObject* row = scene.CreateTemplate("FameRow", {0, 0, kRowW, kRowH});
    // The background does not take the pointer, so a row does not get in the way of the scroll
    // area behind it.
    ui::Panel(row, "Background", {0, 0, kRowW, kRowH}, ui::palette::Card, 12)->GetComponent<Image>()->raycastTarget =
        false;
    ui::Label(row, "Rank", {8, 0, 56, kRowH}, "", 34, ui::palette::Accent, TextAlign::Center);
    ui::Label(row, "Name", {72, 8, 420, 32}, "", ui::type::Body, ui::palette::Ink);
    ui::Label(row, "Score", {kRowW - 220, 8, 204, 32}, "", ui::type::Title, ui::palette::Secondary, TextAlign::Right);
    ui::Label(row, "Figures", {72, 42, kRowW - 90, 20}, "", ui::type::Small, ui::palette::SoftInk);
    ui::Label(row, "Best", {72, 62, kRowW - 90, 20}, "", ui::type::Small, ui::palette::SoftInk);
    return row;
}
}  // namespace

void BuildCareerUi(GameSceneLayers& layers) {
    // The controller comes first because the two builders write into its fields and both buttons
    // bind to it.
    auto* career = layers.controllers->CreateChild("CareerController")->AddComponent<CareerController>();
    ui::Modal modal = ui::MakeModal(layers.panels, "CareerReport", kReportW, kReportH, Tr("Career_ReportTitle"));
    career->Report = modal.root;
    GameObject* page = modal.panel;
    ui::Label(page, "Subtitle", {ui::Pad, 56, kReportW - 2 * ui::Pad, 28}, Tr("Career_ReportSubtitle"), ui::type::Small,
              ui::palette::SoftInk, TextAlign::Center);
    BuildReportParts(page, *career);
    BuildReportCharts(page, *career);
    Button* playOn =
        ui::MakeButton(page, "PlayOn", {kReportW - ui::Pad - 240, kReportH - 80, 240, 60}, Tr("Career_PlayOn"));
    playOn->onClick.Add(career, "CareerController.PlayOn", &CareerController::PlayOn);
    // The offset of 500 is two buttons of 240 and a gap of 20, which puts this one just left of
    // the play-on button.
    Button* toMenu = ui::MakeButton(page, "ToMenu", {kReportW - ui::Pad - 500, kReportH - 80, 240, 60},
                                    Tr("Career_ToMenu"), ui::ButtonStyle::Neutral);
    toMenu->onClick.Add(career, "CareerController.ToMenu", &CareerController::ToMenu);
    ui::SetWayOut(page, playOn);
}

void BuildHallOfFameMenuUi(MenuSceneLayers& layers) {
    // The list component sits on an object of its own and not on the dialog, so switching the
    // dialog off does not touch the object whose Open brings it back.
    auto* list = layers.controllers->CreateChild("HallOfFameList")->AddComponent<HallOfFameList>();
    ui::Modal modal = ui::MakeModal(layers.dialogs, "HallOfFame", kFameW, kFameH, Tr("Career_HallOfFame"));
    list->panel = modal.root;
    ui::Label(modal.panel, "Subtitle", {ui::Pad, 56, kFameW - 2 * ui::Pad, 26}, Tr("Career_FameSubtitle"),
              ui::type::Small, ui::palette::SoftInk, TextAlign::Center);
    // The area is 600 - 92 - 96 = 412 high and ends at 504, 16 units above the close button at
    // 520.
    list->root =
        ui::MakeScrollArea(modal.panel, "FameList", {ui::Pad, 92, kFameW - 2 * ui::Pad, kFameH - 92 - 96}, "FameRoot")
            .content;
    list->rowTemplate = FameRowTemplate(layers.scene);
    // The hint lies over the middle of the list area. Open shows it only when there are no
    // careers, so it does not cover rows.
    list->emptyHint = ui::Label(modal.panel, "EmptyHint", {ui::Pad, 240, kFameW - 2 * ui::Pad, 60},
                                Tr("Career_FameEmpty"), ui::type::Body, ui::palette::SoftInk, TextAlign::Center)
                          ->gameObject();
    Button* close = ui::MakeButton(modal.panel, "Done", {(kFameW - 240) / 2, kFameH - 80, 240, 60}, Tr("Career_Close"));
    close->onClick.Add(list, "HallOfFameList.Close", &HallOfFameList::Close);
    ui::SetWayOut(modal.panel, close);
    layers.AddMenuButton("HallOfFameButton", Tr("Career_HallOfFame"))
        ->onClick.Add(list, "HallOfFameList.Open", &HallOfFameList::Open);
}
