/*
 * Turns the tab assets into a sorted list and makes a hidden panel and a button for each entry. A
 * button's Order is its index in that list, and a click hands it to ChangeTab, so the list must
 * not be reordered without generating the buttons again. Panel templates have to be registered
 * before LoadAllTabs, which looks them up by name.
 */
#include "game/core/tabs.h"

#include <algorithm>

#include "engine/bounded_json.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/core/controller_call.h"
#include "game/core/language.h"
#include "game/core/ui_kit.h"

void TabController::RegisterPanelTemplate(const std::string& name, GameObject* panelTemplate) {
    panelTemplates[name] = panelTemplate;
}

void TabController::LoadAllTabs() {
    // Before the clear, because the list holds the only pointers to the panels made earlier;
    // cleared first, they would stay under Root.
    RemoveGenerated();
    TabList.clear();
    for (const TextAsset& asset : Resources::LoadAllText("Tab")) {
        const auto json = bounded_json::Parse<nlohmann::json>(asset.text);
        // The object test comes first because value() throws on other JSON types. A missing
        // Priority becomes null, which fails the whole-number test just as a wrong type does.
        if (!json.is_object() || !json.contains("Index") || !json["Index"].is_string() ||
            !json.value("Priority", nlohmann::json()).is_number_integer() || !json.contains("Panel") ||
            !json["Panel"].is_string()) {
            Debug::LogWarning("tab asset Tab/" + asset.name +
                              " is not {\"Index\": text, \"Priority\": whole number, \"Panel\": text}; left out");
            continue;
        }
        const std::string panel = json["Panel"].get<std::string>();
        auto it = panelTemplates.find(panel);
        if (it == panelTemplates.end() || !it->second) {
            Debug::LogWarning("tab asset Tab/" + asset.name + " names the panel template \"" + panel +
                              "\", which nobody registered; left out");
            continue;
        }
        TabList.push_back({json["Index"].get<std::string>(), json["Priority"].get<int>(), it->second, nullptr});
    }
    // Stable, so tabs of equal priority keep the order in which they were loaded.
    std::stable_sort(TabList.begin(), TabList.end(),
                     [](const Tab& a, const Tab& b) { return a.Priority < b.Priority; });
    GenerateAllTab();
}

void TabController::RemoveGenerated() {
    for (Tab& tab : TabList) {
        if (tab.Instance) Destroy(tab.Instance);
        tab.Instance = nullptr;
    }
    for (GameObject* b : buttons) Destroy(b);
    buttons.clear();
}

void TabController::GenerateAllTab() {
    RemoveGenerated();
    if (!Root || !ButtonRoot || !ButtonTemplate) {
        Debug::LogWarning("TabController has no panel root, button root or button template; no tabs made");
        return;
    }
    for (Tab& tab : TabList) {
        tab.Instance = Instantiate(*tab.Panel, Root);
        // No tab is chosen here: the panels stay hidden until ChangeTab shows one.
        tab.Instance->SetActive(false);
    }
    for (size_t i = 0; i < TabList.size(); ++i) {
        GameObject* b = Instantiate(*ButtonTemplate, ButtonRoot);
        // Placed by index: with a template 150 wide, the third button starts at 2 * (150 + Gap).
        b->rect.x = static_cast<float>(i) * (ButtonTemplate->rect.w + ui::Gap);
        if (auto* tb = b->GetComponentInChildren<TabButton>())
            tb->Order = static_cast<int>(i);
        else
            Debug::LogWarning("the tab button template holds no TabButton");
        if (auto* label = b->GetComponentInChildren<Text>())
            label->text = LanguageController::GetLocalT(TabList[i].Index);
        buttons.push_back(b);
    }
}

void TabController::ChangeTab(int order) {
    if (order < 0 || order >= static_cast<int>(TabList.size())) {
        Debug::LogWarning("ChangeTab: no tab at position " + std::to_string(order));
        return;
    }
    // Instance is null when GenerateAllTab stopped for want of a root or template, though the list
    // itself is filled.
    for (int i = 0; i < static_cast<int>(TabList.size()); ++i)
        if (TabList[i].Instance) TabList[i].Instance->SetActive(i == order);
}

void TabButton::Click() {
    With<TabController>([&](auto& c) { c.ChangeTab(Order); });
}
