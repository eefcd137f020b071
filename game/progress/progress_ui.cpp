/*
 * Creates the two progress controllers, then has each window builder attach its widgets to one of
 * them. It also holds the plate and cell shapes those builders share.
 */
#include "game/progress/progress_ui.h"

#include "game/core/ui_kit.h"
#include "game/progress/items.h"
#include "game/progress/progress_ui_parts.h"
#include "game/progress/statistics.h"

GameObject* Plate(GameObject* parent, const std::string& name, Rect rect, Color color, float rounding) {
    GameObject* plate = ui::Panel(parent, name, rect, color, rounding);
    plate->GetComponent<Image>()->raycastTarget = false;
    return plate;
}

GameObject* CellTemplate(Scene& scene, const std::string& name, float w, float h) {
    // The rectangle starts at 0, 0 because copies are positioned later by the list that holds
    // them.
    GameObject* cell = scene.CreateTemplate(name, {0, 0, w, h});
    auto* back = cell->AddComponent<Image>();
    back->color = ui::palette::Card;
    back->rounding = 12;
    back->outlineColor = ui::palette::PanelEdge;
    back->outlineWidth = 2;
    return cell;
}

void BuildProgressUi(GameSceneLayers& layers) {
    // Both controllers must exist before the builders run, since these take them by reference.
    auto* items = layers.controllers->CreateChild("ItemController")->AddComponent<ItemController>();
    auto* stats = layers.controllers->CreateChild("StatisticController")->AddComponent<StatisticController>();
    BuildAchievementUi(layers, *stats);
    BuildInventoryUi(layers, *items);
}
