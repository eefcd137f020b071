/*
 * Creates the TabController with its two parent objects and the button template it copies for each
 * tab. It loads no tabs: the bar stays empty until LoadAllTabs or GenerateAllTab is called.
 */
#include "game/core/tabs_ui.h"

#include "game/core/tabs.h"
#include "game/core/ui_kit.h"

namespace {
using namespace ui;

void BuildTabBar(GameSceneLayers& layers, TabController* tabs) {
    tabs->Root = layers.panels->CreateChild("TabRoot", {0, 0, 1280, 720});
    tabs->ButtonRoot = layers.panels->CreateChild("TabButtonRoot", {140, 70, 1000, 52});
    GameObject* templ = layers.scene.CreateTemplate("TabButton", {0, 0, 150, 48});
    auto* look = Panel(templ, "Background", {0, 0, 150, 48}, palette::Card, 12)->GetComponent<Image>();
    look->outlineColor = palette::PanelEdge;
    look->outlineWidth = 2;
    auto* tabButton = templ->AddComponent<TabButton>();
    templ->AddComponent<Button>()->onClick.Add(tabButton, "TabButton.Click", &TabButton::Click);
    // Left empty because GenerateAllTab writes the tab's name into the Text it finds in each copy.
    Label(templ, "Text", {0, 0, 150, 48}, "", type::Body, palette::Ink, TextAlign::Center);
    tabs->ButtonTemplate = templ;
}
}  // namespace

void BuildTabsUi(GameSceneLayers& layers) {
    BuildTabBar(layers, layers.controllers->CreateChild("TabController")->AddComponent<TabController>());
}
