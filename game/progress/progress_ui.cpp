#include "game/progress/progress_ui.h"

#include "game/core/ui_kit.h"
#include "game/progress/items.h"
#include "game/progress/list_pages.h"
#include "game/progress/progress_ui_parts.h"
#include "game/progress/statistics.h"

ListPages* AddPageControls(GameObject* panel, GameObject* root, float y, int rows) {
    auto* pages = root->AddComponent<ListPages>();
    pages->rows = rows;
    GameObject* controls = panel->CreateChild("PageControls", {(panel->rect.w - 360) / 2, y, 360, 40});
    pages->controls = controls;
    pages->previous = ui::MakeButton(controls, "PreviousPage", {0, 0, 120, 40}, "上一页", ui::ButtonStyle::Neutral);
    pages->previous->onClick.Add(pages, "ListPages.PreviousPage", &ListPages::PreviousPage);
    pages->pageText = ui::Label(controls, "PageText", {120, 0, 120, 40}, "1 / 1", ui::type::Body, ui::palette::SoftInk,
                                TextAlign::Center);
    pages->next = ui::MakeButton(controls, "NextPage", {240, 0, 120, 40}, "下一页", ui::ButtonStyle::Neutral);
    pages->next->onClick.Add(pages, "ListPages.NextPage", &ListPages::NextPage);
    controls->SetActive(false);
    return pages;
}

GameObject* Plate(GameObject* parent, const std::string& name, Rect rect, Color color, float rounding) {
    GameObject* plate = ui::Panel(parent, name, rect, color, rounding);
    plate->GetComponent<Image>()->raycastTarget = false;
    return plate;
}

GameObject* CellTemplate(Scene& scene, const std::string& name, float w, float h) {
    GameObject* cell = scene.CreateTemplate(name, {0, 0, w, h});
    auto* back = cell->AddComponent<Image>();
    back->color = ui::palette::Card;
    back->rounding = 12;
    back->outlineColor = ui::palette::PanelEdge;
    back->outlineWidth = 2;
    return cell;
}

void BuildProgressUi(GameSceneLayers& layers) {
    auto* items = layers.controllers->CreateChild("ItemController")->AddComponent<ItemController>();
    auto* stats = layers.controllers->CreateChild("StatisticController")->AddComponent<StatisticController>();
    BuildAchievementUi(layers, *stats);
    BuildInventoryUi(layers, *items);
}
