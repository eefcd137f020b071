// Achievement goals: each kind's test and progress, announcements (in map order, once, across a restart), the
// hours played, and the list that shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/save_controller.h"
#include "game/progress/inventory.h"
#include "game/progress/player_gains.h"
#include "progress_fixture.h"

namespace {
// Puts chosen goals in place, changes the player record, runs the controller's tests and then
// reads the finish marks, the log and the list. Tests that need their own goals call UseGoals
// before touching the record; the others work with the shipped ones. The record's Achievement map
// is the shared state behind it all: a finishing goal is entered there, and Init sets the goals'
// marks from it. That is how a goal stays finished across a restart, and why cases that reuse a
// key must empty the map between them.
class AchievementTest : public ProgressTest {
protected:
    // Every test of the controller, as opening the list runs them.
    void RunEveryTest() {
        // The table test counts a single announcement after this whole run, so a goal finished by
        // one of these calls must not be announced by a later one.
        Stats().UpdateItem();
        Stats().UpdateLevel();
        Stats().UpdateMoney();
        Stats().TestTime();
        Stats().UpdateTrade();
        Stats().UpdateEvent();
    }
};

// A goal, the record before the test, the progress then, and whether the test then finishes it.
TEST_F(AchievementTest, EachKindOfGoalHasItsTestAndProgress) {
    const struct {
        const char* what;
        // A factory rather than a goal, because each goal is moved into the controller and item
        // goals need the fixture to build them.
        std::function<std::unique_ptr<Achievement>(AchievementTest&)> goal;
        std::function<void(PlayerData&)> before;
        // The raw ratio, not limited to 0 to 1: level 5 of 3 gives 5/3, and a debt of 2500 against
        // 10000 gives -0.25.
        float progress;
        bool finishes;
    } cases[] = {
        {"level short", [](auto&) { return Goal<LevelAchieve>("G", 3); }, [](PlayerData& d) { d.Level = 2; }, 2.0f / 3,
         false},
        {"level reached", [](auto&) { return Goal<LevelAchieve>("G", 3); }, [](PlayerData& d) { d.Level = 5; },
         5.0f / 3, true},
        {"one item, half held",
         [](auto& t) {
             // With a single kind of item the share held counts: 1 of 2 cups gives 0.5.
             return t.ItemGoal("G", {{"Item_Index_Coffee", 2}});
         },
         [](PlayerData& d) { (*d.Inventory)["Item_Index_Coffee"] = 1; }, 0.5f, false},
        {"one item, all held",
         [](auto& t) {
             return t.ItemGoal("G", {{"Item_Index_Coffee", 2}});
         },
         [](PlayerData& d) { (*d.Inventory)["Item_Index_Coffee"] = 2; }, 1.0f, true},
        {"three items, two met",
         [](auto& t) {
             // With several kinds, progress counts the kinds fully met. Coffee (4 of 1) and the
             // fan (1 of 1) are met, the towel (1 of 2) is not, which gives 2/3. Spare coffee
             // makes up for nothing, and the half-met towel adds nothing.
             return t.ItemGoal("G", {{"Item_Index_Coffee", 1}, {"Item_Index_Towel", 2}, {"Item_Index_Fan", 1}});
         },
         [](PlayerData& d) {
             (*d.Inventory)["Item_Index_Coffee"] = 4;
             (*d.Inventory)["Item_Index_Towel"] = 1;
             (*d.Inventory)["Item_Index_Fan"] = 1;
         },
         2.0f / 3, false},
        {"no items needed", [](auto& t) { return t.ItemGoal("G", {}); }, [](PlayerData&) {}, 1.0f, true},
        {"money half", [](auto&) { return Goal<MoneyAchieve>("G", 10000); }, [](PlayerData& d) { d.Money = 5000; },
         0.5f, false},
        {"money reached", [](auto&) { return Goal<MoneyAchieve>("G", 10000); }, [](PlayerData& d) { d.Money = 10000; },
         1.0f, true},
        {"money in debt", [](auto&) { return Goal<MoneyAchieve>("G", 10000); }, [](PlayerData& d) { d.Money = -2500; },
         -0.25f, false},
        {"time short", [](auto&) { return Goal<TimeAchieve>("G", 24); }, [](PlayerData& d) { d.TotalTime = 6; }, 0.25f,
         false},
        {"time reached", [](auto&) { return Goal<TimeAchieve>("G", 24); }, [](PlayerData& d) { d.TotalTime = 24; },
         1.0f, true},
        {"trade", [](auto&) { return Goal<TradeAchieve>("G", 1); }, [](PlayerData& d) { d.Money = 1e9; }, 0.0f, false},
        {"event", [](auto&) { return Goal<EventAchieve>("G"); }, [](PlayerData&) {}, 0.0f, false},
        // A requirement of 0 is met at once: a full bar, not a division by zero.
        {"level of 0", [](auto&) { return Goal<LevelAchieve>("G", 0); }, [](PlayerData&) {}, 1.0f, true},
        {"money of 0", [](auto&) { return Goal<MoneyAchieve>("G", 0); }, [](PlayerData& d) { d.Money = 0; }, 1.0f,
         true},
        {"time of 0", [](auto&) { return Goal<TimeAchieve>("G", 0); }, [](PlayerData&) {}, 1.0f, true},
        {"none of an item",
         [](auto& t) {
             return t.ItemGoal("G", {{"Item_Index_Coffee", 0}});
         },
         [](PlayerData& d) { (*d.Inventory)["Item_Index_Coffee"] = 0; }, 1.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<Achievement>> goals;
        goals.push_back(c.goal(*this));
        UseGoals(std::move(goals));
        // Gives the row an empty inventory, so that items of earlier rows do not count. It also
        // makes sure the optional holds a map, which the rows write to through *d.Inventory.
        Data().Inventory.emplace();
        // The "time reached" row leaves 24 hours behind; starting from 0 makes the "time of 0" row
        // a real 0 of 0.
        Data().TotalTime = 0;
        c.before(Data());
        // Taken before the tests can finish the goal, because the table expects the raw ratio,
        // while the bar of a finished goal is kept full.
        const float progress = Stats().CheckProgress(GoalOf("G"));
        // Dividing 0 by 0 would give NaN, and any other amount by 0 an infinity; both fail here
        // with a clear cause.
        EXPECT_TRUE(std::isfinite(progress));
        EXPECT_FLOAT_EQ(progress, c.progress);
        // All rows share the key "G" and may share one log, so only the increase during this row
        // is counted.
        const int before = InLog(Announced("G"));
        RunEveryTest();
        EXPECT_EQ(GoalOf("G").Finish, c.finishes);
        EXPECT_EQ(InLog(Announced("G")) - before, c.finishes ? 1 : 0);
        EXPECT_EQ(Data().Achievement->contains("G"), c.finishes);
        // Removes the mark of this row. Otherwise the next row that should stay unfinished would
        // still find "G" in the map.
        Data().Achievement.emplace();
    }
}

TEST_F(AchievementTest, ALevelGoalFinishesWithTheLevelUpThatReachesIt) {
    std::vector<std::unique_ptr<Achievement>> goals;
    goals.push_back(Goal<LevelAchieve>("G_Level3", 3));
    UseGoals(std::move(goals));
    Data().Level = 2;
    Data().CurrentXP = 0;
    Data().NeedXP = 58;
    // One point short of the 58 needed. The single point added below makes 57 + 1 = 58 and lifts
    // level 2 to 3, so the goal must finish inside that call, with no test run by hand.
    GetXP(Data(), 57);
    EXPECT_FALSE(GoalOf("G_Level3").Finish);
    EXPECT_FALSE(Data().ChengjiuYesorNo);
    GetXP(Data(), 1);
    EXPECT_EQ(Data().Level, 3);
    EXPECT_TRUE(GoalOf("G_Level3").Finish);
    EXPECT_TRUE(Data().ChengjiuYesorNo);
    EXPECT_EQ(InLog(Announced("G_Level3")), 1);
    // Enough for further level-ups, each of them past a requirement that is already met.
    GetXP(Data(), 1000);
    EXPECT_GT(Data().Level, 4);
    EXPECT_EQ(InLog(Announced("G_Level3")), 1) << "a finished goal is not announced again";
}

TEST_F(AchievementTest, AnItemGoalFinishesWhenTheLastNeededItemComesIn) {
    std::vector<std::unique_ptr<Achievement>> goals;
    goals.push_back(ItemGoal("G_Coffee", {{"Item_Index_Coffee", 2}}));
    UseGoals(std::move(goals));
    AdditemToInventory(Data(), "Item_Index_Coffee", 1);
    EXPECT_FALSE(GoalOf("G_Coffee").Finish);
    AdditemToInventory(Data(), "Item_Index_Coffee", 1);
    EXPECT_TRUE(GoalOf("G_Coffee").Finish);
    const std::string log = Log();
    // Each of the two calls logs a coffee message. Searching from the end finds the second one, so
    // the item that completes the goal is reported before the goal itself.
    EXPECT_LT(log.rfind("获得物品：咖啡 ×1。"), log.find(Announced("G_Coffee")));
}

TEST_F(AchievementTest, SeveralGoalsFinishingInOneTestAreAnnouncedInMapOrder) {
    std::vector<std::unique_ptr<Achievement>> goals;
    // The keys are deliberately out of alphabetical order: map order here means the order in which
    // the goals were added, and a sorted map would announce G_A first.
    for (const char* key : {"G_C", "G_A", "G_B"}) goals.push_back(Goal<MoneyAchieve>(key, 1000));
    goals.push_back(Goal<MoneyAchieve>("G_Far", 5000));
    // Needs 0 hours, so any test of time goals would finish it at once; its silence is therefore
    // telling.
    goals.push_back(Goal<TimeAchieve>("G_Time", 0));
    UseGoals(std::move(goals));
    Data().Money = 2000;
    Stats().UpdateMoney();
    const std::string log = Log();
    const size_t c = log.find(Announced("G_C")), a = log.find(Announced("G_A")), b = log.find(Announced("G_B"));
    // npos is the largest size_t, so once G_B is known to be found, c < a < b proves that the
    // other two were found as well.
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(c, a);
    EXPECT_LT(a, b);
    EXPECT_EQ(InLog(Announced("G_Far")), 0);
    EXPECT_EQ(InLog(Announced("G_Time")), 0) << "the money test looks at money goals only";
}

TEST_F(AchievementTest, EveryClockHourCountsOneHourPlayed) {
    // Compared with the starting value, so the test does not depend on the hours a new record
    // begins with.
    const int start = Data().TotalTime;
    Ticks(3);
    EXPECT_EQ(Data().TotalTime, start + 3);
}

// Opening the list tests every goal but counts no hour: looking at the list is not playing.
TEST_F(AchievementTest, OpeningTheListTestsTheGoalsWithoutCountingAnHour) {
    std::vector<std::unique_ptr<Achievement>> goals;
    goals.push_back(Goal<TimeAchieve>("G_Day", 24));
    goals.push_back(Goal<MoneyAchieve>("G_Rich", 1000));
    goals.push_back(Goal<LevelAchieve>("G_Level", 1));
    UseGoals(std::move(goals));
    // One hour short of the goal: if opening the list counted an hour, 23 would become 24 and
    // G_Day would finish.
    Data().TotalTime = 23;
    Click("AchievementButton");
    EXPECT_TRUE(IsActive("AchievementPanel"));
    // The game stands still while the list is open, and closing it sets the scale back to 1.
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(Data().TotalTime, 23);
    EXPECT_FALSE(GoalOf("G_Day").Finish);
    EXPECT_TRUE(GoalOf("G_Rich").Finish);
    EXPECT_TRUE(GoalOf("G_Level").Finish);
    Press("ButtonOpenClose.CloseAchievementPanelShow");
    EXPECT_EQ(Time::timeScale, 1);
    // The missing hour is set by hand, so the second opening has only to notice it, and must again
    // leave the count alone.
    Data().TotalTime = 24;
    Click("AchievementButton");
    EXPECT_EQ(Data().TotalTime, 24);
    EXPECT_TRUE(GoalOf("G_Day").Finish);
}

TEST_F(AchievementTest, TheListShowsEveryGoalWithItsProgressAndFinishedMark) {
    // Above the 200K goal and a quarter of the 1M goal, so one record gives both a finished and an
    // unfinished money cell. The 6 hours are a quarter of a day.
    Data().Money = 250000;
    Data().TotalTime = 6;
    Click("AchievementButton");
    ASSERT_EQ(List().InstanceList.size(), Stats().AchievementDictionary.size());
    // The day goal leads although it is unfinished: finished goals are not moved to the front.
    EXPECT_EQ(List().InstanceList.front()->name, "Achievement_Achieve_Time_Day");
    EXPECT_EQ(TextOf("Summary"), "已达成 1 / " + std::to_string(Stats().AchievementDictionary.size()));
    const struct {
        const char* key;
        const char* name;
        const char* require;
        bool finished;
        // Unlike the raw progress, the bar stops at full: 250000 of 200000 is 1.25 but fills 1.0.
        float fill;
        const char* percent;
    } cells[] = {
        {"Achieve_Money_200K", "小有积蓄", "资金达到 20 万元", true, 1.0f, "100%"},
        {"Achieve_Money_1M", "百万富翁", "资金达到 100 万元", false, 0.25f, "25%"},
        {"Achieve_Time_Day", "初来乍到", "累计经营 1 天（24 小时）", false, 0.25f, "25%"},
        {"Achieve_Item_Coffee", "咖啡续命", "同时拥有 3 杯咖啡（成就的奖励里有）", false, 0.0f, "0%"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.key);
        const std::string cell = std::string("Achievement_") + c.key;
        EXPECT_EQ(TextOf(cell + "/Name"), c.name);
        EXPECT_EQ(TextOf(cell + "/Require"), c.require);
        // Exactly one of the two is active in a cell: IconBGD until the goal finishes, FinishMark
        // from then on.
        EXPECT_EQ(IsActive(cell + "/IconBGD"), !c.finished);
        EXPECT_EQ(IsActive(cell + "/FinishMark"), c.finished);
        EXPECT_NE(Find(cell + "/IconBG")->GetComponent<Image>()->sprite, nullptr);
        EXPECT_FLOAT_EQ(Find(cell + "/ProgressBG/ProgressBar")->GetComponent<Image>()->fillAmount, c.fill);
        EXPECT_EQ(TextOf(cell + "/Percent"), c.percent);
    }
    // Money spent after the goal finished leaves its bar full.
    Data().Money = 20000;
    // Worked out anew, 20000 of 200000 would give a bar of 0.1.
    Stats().UpdateListener();
    EXPECT_FLOAT_EQ(Find("Achievement_Achieve_Money_200K/ProgressBG/ProgressBar")->GetComponent<Image>()->fillAmount,
                    1.0f);
    // With the list set, each test rebuilds it by itself.
    Data().Money = 1.2e6;
    Stats().UpdateMoney();
    EXPECT_TRUE(IsActive("Achievement_Achieve_Money_1M/FinishMark"));
}

TEST_F(AchievementTest, WithoutAListGoalsStillFinishAndAreAnnounced) {
    // Takes the list away from the controller, so the money test has nothing to refresh and must
    // still finish the goal. The sum is exactly the requirement, which is enough.
    Stats().Sync = nullptr;
    Data().Money = 200000;
    Stats().UpdateMoney();
    EXPECT_TRUE(GoalOf("Achieve_Money_200K").Finish);
    EXPECT_EQ(InLog("达成成就：小有积蓄！"), 1);
}

// A finished goal is kept in the record: after a restart it is still finished and not announced again.
TEST_F(AchievementTest, AFinishedGoalIsAnnouncedOnceAcrossARestart) {
    Data().Money = 250000;
    Click("AchievementButton");
    EXPECT_EQ(InLog("达成成就：小有积蓄！"), 1);
    Press("ButtonOpenClose.CloseAchievementPanelShow");
    // The mark travels with the record, so it must be saved before the scene is unloaded.
    SavaController::Instance()->Save(0);
    SceneManager::Unload();
    LoadScene();
    EXPECT_TRUE(GoalOf("Achieve_Money_200K").Finish);
    EXPECT_FALSE(GoalOf("Achieve_Money_1M").Finish);
    ASSERT_TRUE(Data().Achievement);
    // Only the finished goal is entered; the 1M goal, though it had progress, leaves no entry.
    EXPECT_EQ(Data().Achievement->size(), 1u);
    // The restored money still meets the goal, so opening the list would announce it again if the
    // mark had not come back.
    Click("AchievementButton");
    EXPECT_EQ(InLog("达成成就：小有积蓄！"), 0) << "the log of this visit";
    EXPECT_TRUE(IsActive("Achievement_Achieve_Money_200K/FinishMark"));
}

// A save whose map names a goal that is no longer shipped, or marks one false, keeps the others as they are.
TEST_F(AchievementTest, TheRecordsMarksAreRestoredAsTheyStand) {
    Data().Achievement.emplace();
    (*Data().Achievement)["Achieve_Time_Day"] = true;
    (*Data().Achievement)["Achieve_Money_200K"] = false;
    (*Data().Achievement)["Achieve_From_An_Older_Version"] = true;
    // The map was changed after the scene had loaded, so Init is called again to carry its marks
    // over to the goals.
    Stats().Init();
    EXPECT_TRUE(GoalOf("Achieve_Time_Day").Finish);
    EXPECT_FALSE(GoalOf("Achieve_Money_200K").Finish);
    // A mark with an unknown key is passed over and creates no goal.
    EXPECT_FALSE(Stats().AchievementDictionary.contains("Achieve_From_An_Older_Version"));
    Data().Achievement.reset();  // a save without the map
    Stats().Init();
    // Init also takes marks away: this goal was finished a moment ago and is open again once the
    // map is gone.
    EXPECT_FALSE(GoalOf("Achieve_Time_Day").Finish);
    Data().Money = 200000;
    Stats().UpdateMoney();
    // Finishing a goal creates the missing map. The first half of the condition keeps contains
    // from being called on an empty optional.
    EXPECT_TRUE(Data().Achievement && Data().Achievement->contains("Achieve_Money_200K"));
}
}  // namespace
