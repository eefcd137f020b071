// The bankruptcy rescue from the player's side: the end prompt after 60 negative day ends, the rescue by video,
// and a retry or the give-up when the video brings no reward.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/global_controller.h"
#include "game/services/ad_script_mode.h"
#include "game/services/ads.h"
#include "support/game_fixture.h"

namespace {

class BankruptcyRescueTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Ads::callbacks().clear();
        Ads::canReward = false;
        LoadScene();
        Data().Money = -1;
        Data().GameSudu = 0.01f;  // one in-game hour a frame
        // Run day ends until the 60th opens the end prompt (the clock stops there).
        for (int hour = 0; hour < 62 * 24 && !Data().GameOver; ++hour) Ticks(1);
        // The ordinary pace again, and a day far from the month's charge, so the checks see the rescue alone.
        Data().GameSudu = 2;
        Data().DateTime = 10;
    }
    void TearDown() override {
        Ads::callbacks().clear();
        GameFixture::TearDown();
    }
    void Rescue(AdScriptMode mode) {
        SetAdScriptMode(mode);
        Press("GlobalController.pochanqueren");
        Frames(3);
    }
    bool PromptOpen() const { return IsActive("pochanquerenjiemian"); }
};

TEST_F(BankruptcyRescueTest, SixtyNegativeDayEndsOpenTheEndPrompt) {
    EXPECT_TRUE(Data().GameOver);
    EXPECT_TRUE(PromptOpen());
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_LE(Data().pochanshengyutianshu, 0);
}

TEST_F(BankruptcyRescueTest, AWatchedVideoRescuesTheGame) {
    Rescue(AdScriptMode::Complete);
    EXPECT_EQ(Data().Money, 100000);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(Data().GameOver);
    EXPECT_FALSE(PromptOpen());
    EXPECT_FALSE(IsActive("pochanjiemian"));
    const long long ticks = Global().tickCount;
    Seconds(2.5f);
    EXPECT_GT(Global().tickCount, ticks) << "the clock runs again";
}

TEST_F(BankruptcyRescueTest, WithoutARewardThePromptComesBackForARetry) {
    for (AdScriptMode mode : {AdScriptMode::Skip, AdScriptMode::None}) {
        Rescue(mode);
        EXPECT_TRUE(PromptOpen()) << static_cast<int>(mode);
        EXPECT_TRUE(Data().GameOver);
        EXPECT_EQ(Time::timeScale, 0);
        EXPECT_LT(Data().Money, 0);
    }
    Rescue(AdScriptMode::Complete);
    EXPECT_EQ(Data().Money, 100000);
    EXPECT_FALSE(Data().GameOver);
    EXPECT_FALSE(PromptOpen());
}

TEST_F(BankruptcyRescueTest, AfterAFailedVideoThePlayerCanGiveUpOnceAskedAgain) {
    Rescue(AdScriptMode::Skip);
    ASSERT_TRUE(PromptOpen());
    ASSERT_TRUE(std::filesystem::exists(SavePath())) << "the rescue saved the game";
    // The give-up button deleted the slot at once; it asks first, and the question can be turned down.
    Click("GiveUp");
    EXPECT_TRUE(IsActive("GiveUpConfirm/Panel"));
    EXPECT_NE(TextOf("GiveUpConfirm/Panel/Message").find("存档 1 会被删除"), std::string::npos);
    Frames(2);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(SceneManager::Active()->name(), "SampleScene");
    Key(KeyCode::Escape);  // the question's way out: 再想想
    EXPECT_FALSE(IsActive("GiveUpConfirm/Panel"));
    EXPECT_TRUE(PromptOpen());
    Click("GiveUp");
    Click("GiveUpConfirm/Panel/Confirm");
    Frames(1);
    EXPECT_EQ(SceneManager::Active()->name(), "CaiDan");
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(Time::timeScale, 0) << "the menu runs paused until the game scene starts again";
}

}  // namespace
