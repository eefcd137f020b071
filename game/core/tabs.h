// A tab bar built from the tab definitions of the resource folder "Tab": one panel and one button per tab, in
// priority order; a button shows its tab's panel and hides the others.
//
// A tab asset is JSON: {"Index": "<text key of the tab's name>", "Priority": 1, "Panel": "<panel template>"}.
// Panel templates are objects made with Scene::CreateTemplate and registered by name on the TabController by
// the code that builds them, before LoadAllTabs runs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/registry.h"

struct Tab {
    std::string Index;               // text key of the tab's name
    int Priority = 0;                // sort order, ascending
    GameObject* Panel = nullptr;     // template of the tab's panel
    GameObject* Instance = nullptr;  // the panel made from it under Root
};

class TabController : public Singleton<TabController> {
public:
    SOLODEV_CLASS_NAME(TabController)

    GameObject* Root = nullptr;            // parent of the tab panels
    GameObject* ButtonTemplate = nullptr;  // a button holding a TabButton whose Click is bound
    GameObject* ButtonRoot = nullptr;      // parent of the buttons, laid out left to right

    void RegisterPanelTemplate(const std::string& name, GameObject* panelTemplate);
    // Loads every tab asset, sorts by priority and builds the bar. A broken asset or one naming an unknown
    // panel template is logged and left out.
    void LoadAllTabs();
    // Makes the tabs' panels (hidden) and their buttons; panels and buttons made before are removed first.
    void GenerateAllTab();
    // Shows the panel of the tab at `order` and hides the others; an order outside the list changes nothing.
    void ChangeTab(int order);

    const std::vector<Tab>& Tabs() const { return TabList; }

private:
    std::vector<Tab> TabList;
    std::map<std::string, GameObject*> panelTemplates;
    std::vector<GameObject*> buttons;
    void RemoveGenerated();
};

class TabButton : public Script<TabButton> {
public:
    SOLODEV_CLASS_NAME(TabButton)
    int Order = 0;  // position of its tab in the list
    void Click();
};
