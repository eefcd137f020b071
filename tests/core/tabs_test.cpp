// The tab bar: tab assets sorted by priority, their panels and buttons, switching, and broken assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/query.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/widgets.h"
#include "game/core/language.h"
#include "game/core/tabs.h"
#include "support/game_fixture.h"

namespace {
// Builds a small scene around a TabController and points the resource root at a scratch folder, so
// each test decides which tab assets exist. A test writes its files with WriteTab first and then
// calls Load, which reads them.
class TabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept before SetRoot replaces it, because TearDown has to put it back for the tests that
        // follow in the same process.
        previousRoot = Resources::Root();
        // The process id keeps test processes running side by side out of each other's folder;
        // remove_all then clears what an interrupted run with the same id may have left.
        assets = std::filesystem::temp_directory_path() / ("solodev_tabs_" + std::to_string(::getpid()));
        std::filesystem::remove_all(assets);
        std::filesystem::create_directories(assets / "Resources" / "Tab");
        Resources::SetRoot(assets);
        // The observer captures this fixture, so TearDown must clear it before the fixture is
        // destroyed.
        Debug::SetObserver([this](LogLevel, std::string_view line) { log.emplace_back(line); });
        // The builder captures nothing from the fixture, so the registration may outlive the test
        // that made it.
        SceneManager::Register("TabsTest", [](Scene& scene) {
            GameObject* root = scene.root();
            auto* tabs = root->CreateChild("TabController")->AddComponent<TabController>();
            tabs->Root = root->CreateChild("Panels", {0, 0, 1280, 720});
            tabs->ButtonRoot = root->CreateChild("Buttons", {0, 0, 1280, 60});
            GameObject* button = scene.CreateTemplate("TabButton", {0, 0, 120, 40});
            auto* tb = button->AddComponent<TabButton>();
            button->AddComponent<Button>()->onClick.Add(tb, "TabButton.Click", &TabButton::Click);
            button->CreateChild("Label")->AddComponent<Text>();
            tabs->ButtonTemplate = button;
            // These names are what an asset's "Panel" value is matched against; a name not
            // registered here stands for an unknown panel.
            for (const char* name : {"ShopPanel", "StudyPanel", "WorksPanel"})
                tabs->RegisterPanelTemplate(name, scene.CreateTemplate(name, {0, 60, 1280, 660}));
        });
        Time::Reset();
        SceneManager::Unload();
    }
    // The scene goes first, while its resource root and the log observer are still in place; the
    // folder is deleted last.
    void TearDown() override {
        SceneManager::Unload();
        Debug::SetObserver({});
        Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(assets);
    }
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // Load reads it.
    void WriteTab(const std::string& file, const std::string& text) {
        std::ofstream(assets / "Resources" / "Tab" / (file + ".json"), std::ios::binary) << text;
    }
    // The returned reference is good only while this scene stays loaded.
    TabController& Load() {
        SceneManager::LoadScene("TabsTest");
        TabController& tabs = *TabController::Instance();
        tabs.LoadAllTabs();
        return tabs;
    }
    // One entry per tab in the order of Tabs(), which is priority order and not the order the
    // files were written in.
    std::vector<bool> PanelsShown(const TabController& tabs) const {
        std::vector<bool> out;
        for (const Tab& t : tabs.Tabs()) out.push_back(t.Instance->activeSelf());
        return out;
    }
    bool Logged(const std::string& fragment) const {
        for (auto& l : log)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path previousRoot, assets;
    std::vector<std::string> log;
};

TEST_F(TabsTest, TabsFollowTheirPriorityAndButtonsTheirPosition) {
    // File names run a, b, c while priorities run 3, 1, 2, so an order taken from the file names
    // would fail.
    WriteTab("a", R"({"Index": "Tab_Shop", "Priority": 3, "Panel": "ShopPanel"})");
    WriteTab("b", R"({"Index": "Tab_Study", "Priority": 1, "Panel": "StudyPanel"})");
    WriteTab("c", R"({"Index": "Tab_Works", "Priority": 2, "Panel": "WorksPanel"})");
    TabController& tabs = Load();
    ASSERT_EQ(tabs.Tabs().size(), 3u);
    const char* panels[] = {"StudyPanel", "WorksPanel", "ShopPanel"};
    const char* keys[] = {"Tab_Study", "Tab_Works", "Tab_Shop"};
    const auto& made = tabs.Root->children();
    const auto& buttons = tabs.ButtonRoot->children();
    ASSERT_EQ(made.size(), 3u);
    ASSERT_EQ(buttons.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Tab& t = tabs.Tabs()[i];
        EXPECT_EQ(t.Priority, i + 1);
        EXPECT_EQ(t.Index, keys[i]);
        EXPECT_EQ(t.Instance, made[i].get());
        EXPECT_EQ(t.Instance->name, panels[i]);
        EXPECT_FALSE(t.Instance->activeSelf()) << "panels start hidden";
        // Order is the zero-based position, not the priority: the tab with priority 1 gets Order
        // 0.
        EXPECT_EQ(buttons[i]->GetComponent<TabButton>()->Order, i);
        EXPECT_EQ(buttons[i]->GetComponentInChildren<Text>()->text, LanguageController::GetLocalT(keys[i]));
    }
    EXPECT_LT(buttons[0]->rect.x, buttons[1]->rect.x);
    EXPECT_LT(buttons[1]->rect.x, buttons[2]->rect.x);
}

TEST_F(TabsTest, ChangeTabShowsExactlyTheChosenPanel) {
    WriteTab("a", R"({"Index": "A", "Priority": 3, "Panel": "ShopPanel"})");
    WriteTab("b", R"({"Index": "B", "Priority": 1, "Panel": "StudyPanel"})");
    WriteTab("c", R"({"Index": "C", "Priority": 2, "Panel": "WorksPanel"})");
    TabController& tabs = Load();
    // The argument is a position in the sorted list: 2 selects ShopPanel, whose priority is 3.
    tabs.ChangeTab(2);
    EXPECT_EQ(PanelsShown(tabs), (std::vector<bool>{false, false, true}));
    tabs.ChangeTab(0);
    EXPECT_EQ(PanelsShown(tabs), (std::vector<bool>{true, false, false}));
    // With three tabs the valid positions are 0 to 2; the nearest values on either side must leave
    // the shown panel as it is.
    for (int outside : {-1, 3}) {
        tabs.ChangeTab(outside);
        EXPECT_EQ(PanelsShown(tabs), (std::vector<bool>{true, false, false})) << outside;
    }
    std::string error;
    // Goes through the button instead of calling ChangeTab, so it also checks that a button made
    // from the template reaches its own tab.
    ASSERT_TRUE(ClickControl(tabs.ButtonRoot->children()[1].get(), &error)) << error;
    EXPECT_EQ(PanelsShown(tabs), (std::vector<bool>{false, true, false}));
}

TEST_F(TabsTest, BrokenAssetsAreLoggedAndLeftOut) {
    WriteTab("a", R"({"Index": "A", "Priority": 2, "Panel": "ShopPanel"})");
    // Three different faults: JSON cut off in the middle, a missing priority, and a well-formed
    // asset whose panel has no template.
    WriteTab("broken", R"({"Index": "B", "Priority": )");
    WriteTab("noPriority", R"({"Index": "C", "Panel": "StudyPanel"})");
    WriteTab("unknownPanel", R"({"Index": "D", "Priority": 1, "Panel": "NoSuchPanel"})");
    TabController& tabs = Load();
    // D has priority 1 and would stand before A if it were kept, so A in first place shows that it
    // was dropped.
    ASSERT_EQ(tabs.Tabs().size(), 1u);
    EXPECT_EQ(tabs.Tabs()[0].Index, "A");
    EXPECT_EQ(tabs.ButtonRoot->children().size(), 1u);
    EXPECT_TRUE(Logged("Tab/broken"));
    EXPECT_TRUE(Logged("Tab/noPriority"));
    EXPECT_TRUE(Logged("NoSuchPanel"));
}

TEST_F(TabsTest, RebuildingReplacesWhatWasMadeBefore) {
    WriteTab("a", R"({"Index": "A", "Priority": 1, "Panel": "ShopPanel"})");
    WriteTab("b", R"({"Index": "B", "Priority": 2, "Panel": "StudyPanel"})");
    TabController& tabs = Load();
    // Load has already built the bar once; these two calls build it again, and panels or buttons
    // left from an earlier build would raise the counts above two.
    tabs.GenerateAllTab();
    tabs.LoadAllTabs();
    SceneManager::Frame(1.0f / 60);  // destroyed objects are freed at the frame end
    EXPECT_EQ(tabs.Root->children().size(), 2u);
    EXPECT_EQ(tabs.ButtonRoot->children().size(), 2u);
}

TEST_F(TabsTest, NoTabFolderMeansAnEmptyBar) {
    // SetUp creates the folder, so it has to be removed here to test a missing folder and not
    // merely an empty one.
    std::filesystem::remove_all(assets / "Resources" / "Tab");
    TabController& tabs = Load();
    EXPECT_TRUE(tabs.Tabs().empty());
    EXPECT_TRUE(tabs.ButtonRoot->children().empty());
}
// Uses the game's own scene and assets in place of the hand-built ones above.
class GameTabBarTest : public GameFixture {};

TEST_F(GameTabBarTest, GameSceneHoldsAWiredTabBarThatNoTabUsesYet) {
    LoadScene();
    TabController* tabs = TabController::Instance();
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(tabs->Root, nullptr);
    ASSERT_NE(tabs->ButtonRoot, nullptr);
    ASSERT_NE(tabs->ButtonTemplate, nullptr);
    EXPECT_NE(tabs->ButtonTemplate->GetComponent<TabButton>(), nullptr);
    // Loading explicitly makes the empty result mean that no tab asset was accepted, not that
    // loading never ran.
    tabs->LoadAllTabs();
    EXPECT_TRUE(tabs->Tabs().empty());
    EXPECT_TRUE(tabs->ButtonRoot->children().empty());
}
}  // namespace
