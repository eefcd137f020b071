// The goals of a thirty-year career: the kinds that measure the record, the test at every change of what they
// measure (not only when the list opens), the items they give as rewards, and shipped goals that can all be
// earned.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/scene.h"
#include "progress_fixture.h"

namespace {
class CareerGoalTest : public ProgressTest {
protected:
    static std::unique_ptr<Achievement> Measure(const std::string& key, AchievementType type, double amount) {
        auto goal = std::make_unique<MeasureAchieve>(type);
        goal->index = key;
        goal->AmountRequire = amount;
        return goal;
    }
    void Only(std::unique_ptr<Achievement> goal) {
        std::vector<std::unique_ptr<Achievement>> goals;
        goals.push_back(std::move(goal));
        UseGoals(std::move(goals));
    }
};

// Each kind against the figure it measures: short of the requirement, then at it.
TEST_F(CareerGoalTest, EachCareerKindMeasuresItsFigure) {
    const struct {
        const char* what;
        AchievementType type;
        double amount;
        std::function<void(PlayerData&)> shortOf, reached;
    } cases[] = {
        {"titles", AchievementType::作品, 10, [](PlayerData& d) { d.GamesaveNum = 9; },
         [](PlayerData& d) { d.GamesaveNum = 10; }},
        {"rating of the title on sale", AchievementType::评分, 12,
         [](PlayerData& d) {
             d.DangQianZuoPinPingFen = 12;  // not on sale: it counts only once released
             d.mInfoList.push_back({1, "旧作", 9, "", "", std::nullopt, 0, std::nullopt, 0});
         },
         [](PlayerData& d) { d.ShiFouZhengZaiFaShou = true; }},
        {"rating archived", AchievementType::评分, 10, [](PlayerData& d) { d.mInfoList.clear(); },
         [](PlayerData& d) {
             d.mInfoList.push_back({1, "神作", 10, "", "", std::nullopt, 0, std::nullopt, 0});
         }},
        {"copies", AchievementType::销量, 1e16,
         [](PlayerData& d) {
             d.ShiFouZhengZaiFaShou = true;
             d.HouXuZongMaiChujiaNum = 9e15;
         },
         [](PlayerData& d) { d.HouXuZongMaiChujiaNum = 1e16; }},
        {"fans at the limit", AchievementType::粉丝, 9223372036854775807.0,
         [](PlayerData& d) { d.Fans_Num = 9000000000000000000; }, [](PlayerData& d) { d.Fans_Num = INT64_MAX; }},
        {"company", AchievementType::公司, 5,
         [](PlayerData& d) {
             d.GongSi_Level = 7;  // a level left from a company closed counts for nothing
         },
         [](PlayerData& d) { d.GongSi = true; }},
        {"a partner", AchievementType::伴侣, 1, [](PlayerData&) {}, [](PlayerData& d) { d.Qinglv = true; }},
        {"partner level 10", AchievementType::伴侣, 11,
         [](PlayerData& d) {
             d.Qinglv = true;
             d.QinglvLevel = 9;
         },
         [](PlayerData& d) { d.QinglvLevel = 10; }},
        {"every ability", AchievementType::能力, 10,
         [](PlayerData& d) { d.PlayerMeiShu = d.PlayerJuQing = d.PlayerJiQiao = 10; },
         [](PlayerData& d) { d.playerYinYue = 10; }},
        {"every genre", AchievementType::精通, 5,
         [](PlayerData& d) {
             for (auto& [genre, level] : *d.MainTypeInformation) level = 5;
             (*d.MainTypeInformation)["Item_Speed_Index"] = 4;
         },
         [](PlayerData& d) { (*d.MainTypeInformation)["Item_Speed_Index"] = 5; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Only(Measure("G", c.type, c.amount));
        Data().Achievement.emplace();
        c.shortOf(Data());
        Stats().UpdateMeasures();
        EXPECT_FALSE(GoalOf("G").Finish);
        EXPECT_LT(Stats().CheckProgress(GoalOf("G")), 1.0f);
        c.reached(Data());
        EXPECT_FLOAT_EQ(std::min(Stats().CheckProgress(GoalOf("G")), 1.0f), 1.0f);
        Stats().UpdateMeasures();
        EXPECT_TRUE(GoalOf("G").Finish);
        EXPECT_EQ(InLog(Announced("G")), 1);
        Stats().UpdateMeasures();
        EXPECT_EQ(InLog(Announced("G")), 1) << "announced once";
        SceneManager::Unload();
        LoadScene();
    }
}

// Whatever rule changes a figure (a sale's revenue, a purchase, a study), its goals are tested in that frame: a
// player who reached 20万 and spent it again has the goal, and the list need not be opened.
TEST_F(CareerGoalTest, GoalsAreTestedWheneverWhatTheyMeasureChanges) {
    std::vector<std::unique_ptr<Achievement>> goals;
    auto money = std::make_unique<MoneyAchieve>();
    money->index = "Money";
    money->AmountRequire = 1e20;  // beyond the range of an int
    goals.push_back(std::move(money));
    goals.push_back(Measure("Fans", AchievementType::粉丝, 5000));
    goals.push_back(Measure("Company", AchievementType::公司, 2));
    UseGoals(std::move(goals));
    ASSERT_FALSE(IsActive("AchievementPanel"));
    Data().Money = 2e20;
    Frames(1);
    Data().Money = 5;
    Frames(1);
    EXPECT_TRUE(GoalOf("Money").Finish);
    Data().Fans_Num = 4999;
    Frames(1);
    EXPECT_FALSE(GoalOf("Fans").Finish);
    Data().Fans_Num = 5000;
    Frames(1);
    EXPECT_TRUE(GoalOf("Fans").Finish);
    Data().GongSi = true;
    Data().GongSi_Level = 2;
    Frames(1);
    EXPECT_TRUE(GoalOf("Company").Finish);
    for (const char* key : {"Money", "Fans", "Company"}) EXPECT_EQ(InLog(Announced(key)), 1) << key;
    Frames(5);
    for (const char* key : {"Money", "Fans", "Company"}) EXPECT_EQ(InLog(Announced(key)), 1) << key;
}

// A goal's reward items come into the inventory once, with the item message; items given may finish an item goal,
// whose own reward follows.
TEST_F(CareerGoalTest, RewardsComeIntoTheInventoryOnceAndMayFinishItemGoals) {
    std::vector<std::unique_ptr<Achievement>> goals;
    auto first = Measure("First", AchievementType::作品, 1);
    first->Reward = {{*Items().GetItemFromIndex("Item_Index_Coffee"), 2}};
    auto collector = ItemGoal("Collector", {{"Item_Index_Coffee", 2}});
    collector->Reward = {{*Items().GetItemFromIndex("Item_Index_Fan"), 1}};
    goals.push_back(std::move(first));
    goals.push_back(std::move(collector));
    UseGoals(std::move(goals));
    Data().Inventory.emplace();
    Data().GamesaveNum = 1;
    Frames(1);
    EXPECT_EQ(Data().GetItemAmount("Item_Index_Coffee"), 2);
    EXPECT_TRUE(GoalOf("Collector").Finish);
    EXPECT_EQ(Data().GetItemAmount("Item_Index_Fan"), 1);
    EXPECT_EQ(InLog("获得物品：咖啡 ×2。"), 1);
    Data().GamesaveNum = 2;
    Frames(3);
    EXPECT_EQ(Data().GetItemAmount("Item_Index_Coffee"), 2);
    // The inventory lists the rewards.
    Click("InventoryButton");
    EXPECT_FALSE(IsActive("InventoryPanel/Panel/EmptyHint"));
}

// No goal that no play can earn: the reasons a goal file can be wrong, and the shipped goals, none of them wrong,
// at least thirty, with rewards that bring every item the item goals ask for.
TEST_F(CareerGoalTest, EveryShippedGoalCanBeEarnedAndTheBadOnesAreNamed) {
    std::vector<const Achievement*> shipped;
    for (const auto& [key, goal] : Stats().AchievementDictionary) shipped.push_back(goal.get());
    EXPECT_GE(shipped.size(), 30u);
    for (const Achievement* goal : shipped) EXPECT_EQ(WhyUnreachable(*goal, shipped), "") << goal->index;
    EXPECT_FALSE(LogContains("can never be earned"));

    auto level = Goal<LevelAchieve>("L", 3);
    auto trade = Goal<TradeAchieve>("T", 1);
    auto items = ItemGoal("I", {{"Item_Index_Towel", 9}});
    auto ability = Measure("A", AchievementType::能力, 11);
    auto rating = Measure("R", AchievementType::评分, 17);
    auto fans = Measure("F", AchievementType::粉丝, 1e19);
    for (const Achievement* bad : {level.get(), trade.get(), items.get(), ability.get(), rating.get(), fans.get()})
        EXPECT_NE(WhyUnreachable(*bad, shipped), "") << bad->index;
}
}  // namespace
