// The shortfall notices: the money text turns red and fades out, and the notice then goes; the stamina panel
// hides three seconds after it was first shown. Both in real time, whether the game runs or stands still.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time.h"
#include "game/core/shortfall_prompts.h"
#include "support/game_fixture.h"

namespace {
constexpr float kFrame = 1.0f / 60;
constexpr float kFadePerFrame = 0.7f * kFrame;  // the interpolation factor of one frame at time scale 1

class ShortfallTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }
    MoneyIsNot& Notices() const { return *MoneyIsNot::Instance(); }
    Color MoneyColor() const { return Notices().MoneyText->color; }
};

TEST_F(ShortfallTest, NoticesStartHiddenWithTheirTexts) {
    EXPECT_FALSE(IsActive("MoneyIsNot_tishikuang"));
    EXPECT_FALSE(IsActive("TiliPanel"));
    EXPECT_EQ(TextOf("MoneyIsNot_tishikuang/MoneyText"), "金钱不足！");
    EXPECT_EQ(TextOf("TiliText"), "体力不足，先去商店买点吃的吧");
}

TEST_F(ShortfallTest, MoneyNoticeTurnsRedFadesAndThenLeavesNothingBehind) {
    Notices().MoneyTishikuang();
    EXPECT_TRUE(IsActive("MoneyIsNot_tishikuang"));
    // The fade takes its first step at once.
    const Color red = Color::RGBA8(209, 31, 32);
    EXPECT_NEAR(MoneyColor().a, 1 - kFadePerFrame, 1e-4);
    EXPECT_NEAR(MoneyColor().r, red.r * (1 - kFadePerFrame), 1e-4);
    EXPECT_NEAR(MoneyColor().g, red.g * (1 - kFadePerFrame), 1e-4);
    Frames(1);
    EXPECT_NEAR(MoneyColor().a, std::pow(1 - kFadePerFrame, 2), 1e-4);

    Seconds(10);
    const float settled = MoneyColor().a;
    EXPECT_LE(settled, 0.05f);
    EXPECT_GT(settled, 0.05f * (1 - kFadePerFrame) - 1e-5f);  // stops right after passing 0.05
    Seconds(1);
    EXPECT_EQ(MoneyColor().a, settled);
    // Faded out, the notice is gone with its outline: nothing of it lies over a dialog opened later.
    EXPECT_FALSE(IsActive("MoneyIsNot_tishikuang"));
}

TEST_F(ShortfallTest, SecondShortfallTurnsTheTextRedAgainAndBothFadesRun) {
    Notices().MoneyTishikuang();
    Seconds(0.5f);
    ASSERT_LT(MoneyColor().a, 0.8f);
    Notices().MoneyTishikuang();
    EXPECT_NEAR(MoneyColor().a, 1 - kFadePerFrame, 1e-4);
    Frames(1);
    // Two routines pull the colour this frame.
    EXPECT_NEAR(MoneyColor().a, std::pow(1 - kFadePerFrame, 3), 1e-4);
    Seconds(10);
    EXPECT_LE(MoneyColor().a, 0.05f);
    EXPECT_GT(MoneyColor().a, 0.04f);
}

TEST_F(ShortfallTest, AGameThatStandsStillStillFadesTheMoneyNoticeAway) {
    // The set-up page stops the clock (time scale 0); the player's pause stops it too.
    for (const bool playerPause : {false, true}) {
        Time::timeScale = playerPause ? 1 : 0;
        Time::paused = playerPause;
        Frames(1);
        Notices().MoneyTishikuang();
        Seconds(1);
        EXPECT_LT(MoneyColor().a, 0.7f) << playerPause;
        Seconds(10);
        EXPECT_FALSE(IsActive("MoneyIsNot_tishikuang")) << playerPause;
    }
}

TEST_F(ShortfallTest, StaminaPanelHidesThreeSecondsAfterItsFirstShowing) {
    Notices().TiliYesNo();  // t
    EXPECT_TRUE(IsActive("TiliPanel"));
    Seconds(1);
    Notices().TiliYesNo();  // t + 1
    Seconds(1.9f);
    EXPECT_TRUE(IsActive("TiliPanel"));  // t + 2.9
    Seconds(0.15f);
    EXPECT_FALSE(IsActive("TiliPanel"));  // t + 3.05: the first delayed call
    Seconds(0.45f);
    Notices().TiliYesNo();  // t + 3.5
    EXPECT_TRUE(IsActive("TiliPanel"));
    Seconds(0.45f);
    EXPECT_TRUE(IsActive("TiliPanel"));  // t + 3.95
    Seconds(0.1f);
    EXPECT_FALSE(IsActive("TiliPanel"));  // t + 4.05: the second call hides the third showing
}

TEST_F(ShortfallTest, StaminaPanelHidesInThreeSecondsWhileTheGameStandsStill) {
    // Starting a development on the set-up page (time scale 0) is where stamina runs short.
    Time::timeScale = 0;
    Notices().TiliYesNo();
    Seconds(2.9f);
    EXPECT_TRUE(IsActive("TiliPanel"));
    Seconds(0.15f);
    EXPECT_FALSE(IsActive("TiliPanel"));
}
}  // namespace
