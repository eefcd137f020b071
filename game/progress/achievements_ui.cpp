// The achievements window: the goal cards in three columns that scroll, the count of goals reached, and the
// bottom-bar button that opens it and tests every goal.
#include "game/core/language.h"
#include "game/core/pause.h"
#include "game/core/ui_kit.h"
#include "game/development/development_panels.h"
#include "game/progress/achievement_list.h"
#include "game/progress/progress_ui_parts.h"
#include "game/progress/statistics.h"

namespace {
constexpr float kPanelW = 1160, kPanelH = 644;
constexpr float kCellW = 360, kCellH = 108;  // three fit beside the scroll bar

GameObject* AchievementCellTemplate(Scene& scene) {
    GameObject* cell = CellTemplate(scene, "AchievementCell", kCellW, kCellH);
    auto* icon = ui::Picture(cell, "IconBG", {12, 12, 66, 66}, "");
    icon->rounding = 12;
    // The veil over the icon of a goal not yet reached.
    GameObject* veil = Plate(cell, "IconBGD", {12, 12, 66, 66}, ui::palette::Ink.WithAlpha(0.55f), 12);
    ui::Picture(veil, "Lock", {18, 18, 30, 30}, "Icons/lock");
    ui::Label(cell, "Name", {92, 8, 186, 30}, "", ui::type::Body);
    GameObject* mark = Plate(cell, "FinishMark", {kCellW - 82, 10, 70, 26}, ui::palette::MatchSoft, 13);
    ui::Label(mark, "Text", {0, 0, 70, 26}, Tr("Progress_FinishMark"), ui::type::Small, Colors::White,
              TextAlign::Center);
    ui::Label(cell, "Require", {92, 38, kCellW - 104, 22}, "", ui::type::Small, ui::palette::SoftInk);
    ui::ProgressBar(cell, "ProgressBG", {92, 68, 206, 12})->gameObject()->name = "ProgressBar";
    ui::Label(cell, "Percent", {304, 60, 50, 26}, "", ui::type::Small, ui::palette::SoftInk, TextAlign::Right);
    // The items the goal gives (empty for a goal without a reward).
    ui::Label(cell, "Reward", {92, 82, kCellW - 104, 22}, "", ui::type::Small, ui::palette::Secondary);
    return cell;
}
}  // namespace

void BuildAchievementUi(GameSceneLayers& layers, StatisticController& stats) {
    ui::Modal m = ui::MakeModal(layers.panels, "AchievementPanel", kPanelW, kPanelH, Tr("Progress_AchievementsTitle"));
    m.panel->AddComponent<ManagementPanel>();  // the game may stand still while it is open
    auto* opener = layers.controllers->FindChild("ButtonOpenClose")->GetComponent<ButtonOpenClose>();
    opener->AchievementPanel = m.root;
    ui::CloseButton(m.panel)->onClick.Add(opener, "ButtonOpenClose.CloseAchievementPanelShow",
                                          &ButtonOpenClose::CloseAchievementPanelShow);

    auto* list = m.panel->AddComponent<AchievementSync>();
    list->Summary =
        ui::Label(m.panel, "Summary", {ui::Pad + 8, 62, 400, 28}, "", ui::type::Small, ui::palette::SoftInk);
    list->Root = ui::MakeScrollArea(m.panel, "AchievementList",
                                    {ui::Pad, 100, kPanelW - 2 * ui::Pad, kPanelH - 100 - ui::Pad}, "AchievementRoot")
                     .content;
    list->AchievementCell = AchievementCellTemplate(layers.scene);
    stats.Sync = list;

    Button* button = layers.AddBottomButton("AchievementButton", "Icons/achievements",
                                            Tr("Progress_AchievementsButton"), Tr("Progress_AchievementsTip"));
    button->onClick.Add(opener, "ButtonOpenClose.OpenAchievementPanelShow", &ButtonOpenClose::OpenAchievementPanelShow);
    button->onClick.Add(list, "AchievementSync.onEnable", &AchievementSync::onEnable);
    stats.openButton = button;
}
