/*
 * Works out where a feature's widget goes in the shared bars and on the menu card, so that
 * builders need no coordinates of their own. A button's position follows from what its parent
 * already holds, so the order of the calls is the order on screen. Reserved areas are made on the
 * first request and found again by name afterwards.
 */
#include "game/core/scene_layers.h"

#include "game/core/ui_kit.h"

namespace {
constexpr float kBottomButtonW = 100, kBottomButtonH = 94;
}

Button* GameSceneLayers::AddBottomButton(const std::string& name, const std::string& iconPath, const std::string& label,
                                         const std::string& tooltip) {
    int placed = 0;
    for (auto& child : bottomBar->children()) placed += child->GetComponent<Button>() ? 1 : 0;
    const float x = 16 + static_cast<float>(placed) * (kBottomButtonW + ui::Gap);
    Button* b = ui::IconButton(bottomBar, name, {x, 8, kBottomButtonW, kBottomButtonH}, iconPath, label);
    if (!tooltip.empty()) ui::SetTooltip(b->gameObject(), tooltip);
    return b;
}

GameObject* GameSceneLayers::TopBarSlot(const std::string& slot) {
    if (GameObject* existing = topBar->FindChild(slot + "Slot")) return existing;
    const Rect r = slot == "speed" ? Rect{1120, 6, 150, 52} : Rect{900, 6, 210, 52};
    return topBar->CreateChild(slot + "Slot", r);
}

GameObject* GameSceneLayers::BottomBarCorner() {
    if (GameObject* existing = bottomBar->FindChild("Corner")) return existing;
    return bottomBar->CreateChild("Corner", {1000, 0, 280, 110});
}

Button* MenuSceneLayers::AddMenuButton(const std::string& name, const std::string& label, bool primary) {
    // The two children taken off are the title and subtitle, which have to be on the card first:
    // the first button then lands at y 120.
    const float y = 120 + static_cast<float>(menu->children().size() - 2) * (ui::ButtonH + 16);
    return ui::MakeButton(menu, name, {40, y, menu->rect.w - 80, ui::ButtonH}, label,
                          primary ? ui::ButtonStyle::Primary : ui::ButtonStyle::Neutral);
}
