// The item and achievement definition folders: what start-up reads from them, and the broken sets that stop it
// or leave a definition out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/platform.h"
#include "engine/scene.h"
#include "game/progress/inventory.h"
#include "progress_fixture.h"
#include "support/copied_assets.h"

namespace {
// Tests what start-up makes of the item and achievement definition folders, working on a private
// copy of the assets that each test may alter. SetUp makes the copy but loads no scene; a test
// changes the copied files first and then calls LoadScene(), since the definitions are read at
// that point. Results are then taken from the fatal error text, the log and the two controllers. A
// duplicate key must end in a fatal error, while an unreadable definition must only be missing and
// logged.
class DefinitionsTest : public GameFixture {
protected:
    // The base SetUp has to run first, because the copy is placed under dataDir.
    void SetUp() override {
        GameFixture::SetUp();
        assets = std::make_unique<CopiedAssets>(dataDir / "assets");
    }
    // Torn down in the reverse order of use: the scene goes before the copied assets it was loaded
    // from, and the base fixture goes last.
    void TearDown() override {
        SceneManager::Unload();
        assets.reset();
        GameFixture::TearDown();
    }
    std::unique_ptr<CopiedAssets> assets;
};

TEST_F(DefinitionsTest, TheShippedGoalsAreReadInFileOrderWithTheirRequirements) {
    LoadScene();
    ASSERT_TRUE(Application::fatalError().empty()) << Application::fatalError();
    auto& goals = StatisticController::Instance()->AchievementDictionary;
    std::vector<std::string> keys;
    for (auto& [key, goal] : goals) keys.push_back(key);
    ASSERT_GE(keys.size(), 4u);
    // The order of the files differs from that of the keys: sorted by key, "Achieve_Time_30Years"
    // would come before "Achieve_Time_Day", not at the end.
    EXPECT_EQ(keys.front(), "Achieve_Time_Day");
    EXPECT_EQ(keys.back(), "Achieve_Time_30Years");
    // The first * gives the owning pointer and the second the goal. A cast to a reference throws
    // std::bad_cast if the goal was built as another kind, so a wrong kind fails the test here.
    const auto& money = dynamic_cast<const MoneyAchieve&>(**goals.find("Achieve_Money_100M"));
    EXPECT_EQ(money.AmountRequire, 100000000);
    const auto& years = dynamic_cast<const TimeAchieve&>(**goals.find("Achieve_Time_TenYears"));
    // Time requirements count hours, with 30-day months: ten years are 10 * 12 * 30 * 24 = 86400.
    EXPECT_EQ(years.AmountRequire, 10 * 12 * 30 * 24);
    const auto& coffee = dynamic_cast<const ItemAchieve&>(**goals.find("Achieve_Item_Coffee"));
    ASSERT_EQ(coffee.ItemRequireList.size(), 1u);
    EXPECT_EQ(coffee.ItemRequireList[0].Item.Index, "Item_Index_Coffee");
    // The career's kinds read their requirement as a number of any size, and a goal its reward items.
    const auto& first = dynamic_cast<const MeasureAchieve&>(**goals.find("Achieve_Titles_1"));
    EXPECT_EQ(first.Type, AchievementType::作品);
    EXPECT_EQ(first.AmountRequire, 1);
    ASSERT_EQ(first.Reward.size(), 1u);
    EXPECT_EQ(first.Reward[0].Item.Index, "Item_Index_Coffee");
    EXPECT_EQ(dynamic_cast<const MeasureAchieve&>(**goals.find("Achieve_Fans_Max")).AmountRequire,
              static_cast<double>(INT64_MAX));
    // 1e22 is far beyond a 64-bit integer, which ends near 9.2e18, so this requirement cannot have
    // passed through one.
    EXPECT_EQ(dynamic_cast<const MoneyAchieve&>(**goals.find("Achieve_Money_1e22")).AmountRequire, 1e22);
    for (auto& [key, goal] : goals) {
        SCOPED_TRACE(key);
        EXPECT_NE(goal->Icon, nullptr);
        EXPECT_FALSE(goal->Finish);
    }
}

TEST_F(DefinitionsTest, AKeyDefinedTwiceStopsStartUpNamingBothFiles) {
    const struct {
        const char* folder;
        const char* original;
    } cases[] = {{"Item", "Towel"}, {"Achievements", "03_Time_Week"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // Each case wants exactly one duplicate; the ZCopy.json of the Item case must not be
        // reported again in the Achievements case.
        assets->Reset();
        // The content is copied unchanged, so both files define the same key under different file
        // names.
        std::filesystem::copy_file(assets->Folder(c.folder) / (std::string(c.original) + ".json"),
                                   assets->Folder(c.folder) / "ZCopy.json");
        LoadScene();
        const std::string& message = Application::fatalError();
        EXPECT_NE(message.find(std::string("Resources/") + c.folder + "/ZCopy"), std::string::npos) << message;
        EXPECT_NE(message.find(std::string("Resources/") + c.folder + "/" + c.original), std::string::npos) << message;
        // The next pass loads the scene again with another folder broken, so this one is unloaded
        // first.
        SceneManager::Unload();
    }
}

TEST_F(DefinitionsTest, ADefinitionThatDoesNotReadIsLeftOutWithAWarning) {
    const struct {
        const char* folder;
        const char* file;
        const char* text;
    } cases[] = {
        {"Item", "Broken", "{\"Index\": 3"},
        {"Item", "UnknownKind", R"({"Index": "Item_X", "Type": "玩具"})"},
        {"Achievements", "NoRequirement", R"({"index": "Achieve_X", "Type": "金币"})"},
        {"Achievements", "UnknownItem",
         R"({"index": "Achieve_Y", "Type": "物品", "ItemRequireList": [{"Item": "Item_Missing", "Amount": 1}]})"},
        {"Achievements", "UnknownKind", R"({"index": "Achieve_Z", "Type": "社交", "AmountRequire": 1})"},
    };
    // The temporary stream closes at the end of the statement, so every file is complete on disk
    // before LoadScene() reads the folders.
    for (const auto& c : cases) std::ofstream(assets->Folder(c.folder) / (std::string(c.file) + ".json")) << c.text;
    LoadScene();
    EXPECT_TRUE(Application::fatalError().empty()) << Application::fatalError();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_TRUE(LogContains(std::string("Resources/") + c.folder + "/" + c.file));
    }
    // The warning has to name the missing item too, not just the goal's file that asks for it.
    EXPECT_TRUE(LogContains("Item_Missing"));
    EXPECT_EQ(ItemController::Instance()->GetItemFromIndex("Item_X"), nullptr);
    auto& goals = StatisticController::Instance()->AchievementDictionary;
    for (const char* key : {"Achieve_X", "Achieve_Y", "Achieve_Z"}) EXPECT_FALSE(goals.contains(key)) << key;
    // A shipped goal is still there: a broken neighbour costs only its own definition.
    EXPECT_TRUE(goals.contains("Achieve_Money_200K"));
}

TEST_F(DefinitionsTest, EmptyFoldersLeaveAGameWithoutItemsOrGoals) {
    // The folders themselves are removed, not just their files, so start-up must take a missing
    // folder as one without definitions.
    for (const char* folder : {"Item", "Achievements"}) std::filesystem::remove_all(assets->Folder(folder));
    LoadScene();
    EXPECT_TRUE(Application::fatalError().empty()) << Application::fatalError();
    EXPECT_TRUE(StatisticController::Instance()->AchievementDictionary.empty());
    Click("AchievementButton");
    EXPECT_EQ(TextOf("Summary"), "已达成 0 / 0");
    // Counting does not depend on a definition: the key is held with amount 1 although the
    // catalogue is empty.
    AdditemToInventory(Data(), "Item_Index_Coffee", 1);
    EXPECT_EQ(Data().GetItemAmount("Item_Index_Coffee"), 1);
}
}  // namespace
