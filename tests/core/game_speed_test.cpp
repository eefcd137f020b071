// The speed button: the speed table, the unlock by rewarded videos, free cycling after the fourth speed, and
// when the handlers save.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/game_speed.h"
#include "game/core/global_controller.h"
#include "game/services/ad_script_mode.h"
#include "support/game_fixture.h"

namespace {
// Every test here begins in the loaded game scene, because the handlers and the GamesuduShow text
// it checks belong to that scene.
class GameSpeedTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }
    // The parent is part of the path because the purchase window has a querenjiemian of its own.
    bool PromptOpen() const { return IsActive("Panels/querenjiemian"); }
    // Opens the prompt with the speed button and watches one video through to its reward.
    void UnlockOneSpeed() {
        Press("TimeSudu.sudu");
        ASSERT_TRUE(PromptOpen());
        // Read before the video is asked for, so the loop below can tell the reward by the change
        // of level.
        const int before = Data().Gamesudu_level;
        Press("TimeSudu.querenkanguagngao");
        // Waits at most 600 frames and stops on the frame that raises the level, so a caller sees
        // the state right after the reward. A failed ASSERT leaves only this helper; the calling
        // test runs on.
        for (int i = 0; i < 600 && Data().Gamesudu_level == before; ++i) Frames(1);
        ASSERT_EQ(Data().Gamesudu_level, before + 1) << "no reward arrived for the video";
    }
};

TEST_F(GameSpeedTest, LevelInUseSetsTheClockIntervalAndTheDisplay) {
    const struct {
        int level;
        float gameSudu;
        // The display counts levels and is no ratio of the intervals: from ×1 to ×4 the interval
        // falls from 2.0 to 0.1, a twentieth.
        const char* display;
    } cases[] = {{1, 2.0f, "×1"}, {2, 1.2f, "×2"}, {3, 0.5f, "×3"}, {4, 0.1f, "×4"}};
    for (const auto& c : cases) {
        Data().Gamesudu_level_Show = c.level;
        TimeSudu::Instance()->Gamesudushuaxin();
        EXPECT_FLOAT_EQ(Data().GameSudu, c.gameSudu) << c.level;
        EXPECT_EQ(TextOf("GamesuduShow"), c.display) << c.level;
    }
}

TEST_F(GameSpeedTest, LevelOutsideTheTableChangesNothing) {
    // 0 and 5 lie just outside the table's levels 1 to 4.
    for (int level : {0, 5, -1}) {
        // 0.75 stands in no row of the table, so applying any row by mistake would show.
        Data().GameSudu = 0.75f;
        Data().Gamesudu_level_Show = level;
        TimeSudu::Instance()->Gamesudushuaxin();
        EXPECT_FLOAT_EQ(Data().GameSudu, 0.75f) << level;
        EXPECT_EQ(TextOf("GamesuduShow"), "×1") << level;
    }
}

TEST_F(GameSpeedTest, DevelopmentIntervalFollowsTheHighestUnlockedLevel) {
    const struct {
        int level;
        float kaifa;
    } cases[] = {{1, 0.6f}, {2, 0.3f}, {3, 0.1f}, {4, 0.07f}};
    for (const auto& c : cases) {
        Data().Gamesudu_level = c.level;
        // The level in use stays at 1 while the unlocked level varies, which proves that
        // Kaifa_Sudu follows the unlocked one.
        Data().Gamesudu_level_Show = 1;
        Data().Kaifa_Sudu = 1.0f;
        Press("TimeSudu.sudu");
        EXPECT_FLOAT_EQ(Data().Kaifa_Sudu, c.kaifa) << c.level;
        // The flag is cleared and the prompt closed after each case, so the next press does not
        // depend on the one before.
        Data().YongJiuJieSuo_SuDu = false;
        if (PromptOpen()) Press("TimeSudu.quxiaokanguanggao");
    }
}

TEST_F(GameSpeedTest, NewGamePressOpensThePromptAndKeepsTheFirstSpeed) {
    EXPECT_EQ(TextOf("GamesuduShow"), "×1");
    EXPECT_FLOAT_EQ(Data().Kaifa_Sudu, 1.0f);  // a new record keeps 1.0 until the table is first applied
    Press("TimeSudu.sudu");
    EXPECT_TRUE(PromptOpen());
    // The press itself applies the row of level 1 to the development interval, before the player
    // has answered the prompt.
    EXPECT_FLOAT_EQ(Data().Kaifa_Sudu, 0.6f);
    EXPECT_EQ(Data().Gamesudu_level_Show, 1);
    EXPECT_FLOAT_EQ(Data().GameSudu, 2.0f);
    EXPECT_EQ(TextOf("GamesuduShow"), "×1");
}

TEST_F(GameSpeedTest, CancelClosesThePromptWithoutAnyChange) {
    Press("TimeSudu.sudu");
    Press("TimeSudu.quxiaokanguanggao");
    EXPECT_FALSE(PromptOpen());
    EXPECT_EQ(Data().Gamesudu_level, 1);
    EXPECT_EQ(Data().Gamesudu_level_Show, 1);
    EXPECT_FALSE(Data().YongJiuJieSuo_SuDu);
}

TEST_F(GameSpeedTest, WithoutACompletedVideoNothingChangesAndThePromptStays) {
    for (AdScriptMode mode : {AdScriptMode::None, AdScriptMode::Skip}) {
        SetAdScriptMode(mode);
        Press("TimeSudu.sudu");
        Press("TimeSudu.querenkanguagngao");
        // Long enough for a late reward to show itself, if one came.
        Seconds(10);
        EXPECT_TRUE(PromptOpen()) << static_cast<int>(mode);
        EXPECT_EQ(Data().Gamesudu_level, 1);
        EXPECT_EQ(Data().Gamesudu_level_Show, 1);
        EXPECT_FLOAT_EQ(Data().GameSudu, 2.0f);
        // Closes the prompt so that the next mode opens it afresh.
        Press("TimeSudu.quxiaokanguanggao");
    }
}

// Needs the advertising gateway to deliver the reward of a completed video.
TEST_F(GameSpeedTest, ThreeVideosUnlockEverySpeedThenThePressCyclesFreely) {
    Seconds(3);  // the stand-in has a video ready
    UnlockOneSpeed();
    EXPECT_EQ(Data().Gamesudu_level, 2);
    EXPECT_EQ(Data().Gamesudu_level_Show, 2);
    EXPECT_FLOAT_EQ(Data().GameSudu, 1.2f);
    EXPECT_EQ(TextOf("GamesuduShow"), "×2");
    EXPECT_FALSE(PromptOpen());
    EXPECT_FLOAT_EQ(Data().Kaifa_Sudu, 0.6f);  // follows the next press, not the reward
    EXPECT_FALSE(Data().YongJiuJieSuo_SuDu);

    UnlockOneSpeed();
    EXPECT_EQ(TextOf("GamesuduShow"), "×3");
    // The press that opened this second prompt came at level 2, hence 0.3; the reward then raised
    // the level to 3 without touching the interval.
    EXPECT_FLOAT_EQ(Data().Kaifa_Sudu, 0.3f);
    EXPECT_FALSE(Data().YongJiuJieSuo_SuDu);

    UnlockOneSpeed();
    EXPECT_EQ(Data().Gamesudu_level, 4);
    EXPECT_EQ(Data().Gamesudu_level_Show, 4);
    EXPECT_TRUE(Data().YongJiuJieSuo_SuDu);
    EXPECT_FLOAT_EQ(Data().GameSudu, 0.1f);
    EXPECT_EQ(TextOf("GamesuduShow"), "×4");
    EXPECT_FALSE(PromptOpen());

    const struct {
        const char* display;
        float gameSudu;
    } cycle[] = {{"×1", 2.0f}, {"×2", 1.2f}, {"×3", 0.5f}, {"×4", 0.1f}, {"×1", 2.0f}};
    for (const auto& step : cycle) {
        Press("TimeSudu.sudu");
        EXPECT_EQ(TextOf("GamesuduShow"), step.display);
        EXPECT_FLOAT_EQ(Data().GameSudu, step.gameSudu);
        EXPECT_FALSE(PromptOpen());
        // The level in use cycles, but the unlocked level stays at 4, so each press applies 0.07
        // again.
        EXPECT_FLOAT_EQ(Data().Kaifa_Sudu, 0.07f);
        EXPECT_EQ(Data().Gamesudu_level, 4);
    }
    EXPECT_TRUE(LogContains("现在速度是1"));
}

// Needs the advertising gateway to deliver the reward of a completed video.
TEST_F(GameSpeedTest, RewardRunsOnceForOneVideo) {
    Seconds(3);
    UnlockOneSpeed();
    // Time for a repeated reward to arrive; a second one would raise both levels to 3.
    Seconds(5);
    EXPECT_EQ(Data().Gamesudu_level, 2);
    EXPECT_EQ(Data().Gamesudu_level_Show, 2);
}

// Needs the save controller: the handlers save slot 0 unless a development run is going on.
TEST_F(GameSpeedTest, HandlersSaveUnlessAGameIsInDevelopment) {
    // With no video completed, the confirming handler leaves the prompt open for the cancelling
    // one.
    SetAdScriptMode(AdScriptMode::None);
    const char* handlers[] = {"TimeSudu.sudu", "TimeSudu.querenkanguagngao", "TimeSudu.quxiaokanguanggao"};
    for (bool developing : {false, true}) {
        for (const std::string handler : handlers) {
            Data().DevelopingGames = false;
            if (handler != "TimeSudu.sudu" && !PromptOpen()) Press("TimeSudu.sudu");  // its buttons need the prompt
            // Deleted after the prompt was opened, since that press saves too; a file found below
            // can then come only from the handler under test.
            std::filesystem::remove(SavePath());
            Data().DevelopingGames = developing;
            Press(handler);
            EXPECT_EQ(std::filesystem::exists(SavePath()), !developing) << handler << " developing " << developing;
        }
    }
}

// Unlike the fixture above, it loads no scene in SetUp, because the save must be written before
// the scene reads it.
class GameSpeedSaveTest : public GameFixture {};

// Needs the save controller to load the file.
TEST_F(GameSpeedSaveTest, StartUpAppliesTheSavedLevel) {
    // The first save contradicts itself, and level 3 wins over the stored 2.0, giving 0.5. In the
    // second, level 0 has no row, so the stored 0.7 stays and the display keeps ×1.
    const struct {
        const char* save;
        float gameSudu;
        const char* display;
    } cases[] = {
        {R"({"Gamesudu_level": 3, "Gamesudu_level_Show": 3, "GameSudu": 2.0})", 0.5f, "×3"},
        {R"({"Gamesudu_level": 1, "Gamesudu_level_Show": 0, "GameSudu": 0.7})", 0.7f, "×1"},
    };
    for (const auto& c : cases) {
        WriteSave(c.save);
        LoadScene();
        EXPECT_FLOAT_EQ(Data().GameSudu, c.gameSudu) << c.save;
        EXPECT_EQ(TextOf("GamesuduShow"), c.display) << c.save;
    }
}

// Needs the save controller to load the file: level 4 without the flag is unlocked at start-up.
TEST_F(GameSpeedSaveTest, SavedTopLevelCyclesWithoutAPrompt) {
    // Level 2 is in use, so one press must step to ×3; a prompt instead would mean that the top
    // level was not taken as unlocked.
    WriteSave(R"({"Gamesudu_level": 4, "Gamesudu_level_Show": 2, "YongJiuJieSuo_SuDu": false})");
    LoadScene();
    Press("TimeSudu.sudu");
    EXPECT_EQ(TextOf("GamesuduShow"), "×3");
    EXPECT_FALSE(IsActive("Panels/querenjiemian"));
}
}  // namespace
