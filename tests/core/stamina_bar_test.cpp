// The stamina bar of the top bar: its fill and its "<n>%" number.
#include <gtest/gtest.h>

#include "game/core/global_controller.h"
#include "game/core/stamina_bar.h"
#include "support/game_fixture.h"

namespace {
class StaminaBarTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }
    TiLiTiao& Bar() { return *TiLiTiao::Instance(); }
    float Fill() { return Bar().GameProductionProgressBar->fillAmount; }
};

TEST_F(StaminaBarTest, ANewGameShowsFullStaminaInTheTopBar) {
    EXPECT_EQ(TextOf("TopBar/staminaSlot/TiliNum"), "100%");
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_TRUE(IsActive("TopBar/staminaSlot/StaminaBar"));
}

TEST_F(StaminaBarTest, FillIsTheShareOfTheMaximumKeptWithinTheBar) {
    const struct {
        float current;
        int max;
        float fill;
    } cases[] = {
        {50, 100, 0.5f}, {0, 100, 0.0f},   {100, 100, 1.0f},
        {90, 300, 0.3f}, {130, 100, 1.0f},  // a maximum lowered below the stamina: the bar is simply full
        {-5, 100, 0.0f}, {40, 0, 0.0f},     // a broken maximum shows an empty bar rather than dividing by zero
    };
    for (const auto& c : cases) {
        Bar().UpdataBar(c.current, c.max);
        EXPECT_FLOAT_EQ(Fill(), c.fill) << c.current << "/" << c.max;
    }
}

TEST_F(StaminaBarTest, NumberShowsTheRecordsStaminaWithAPercentSign) {
    for (int stamina : {0, 7, 100, 300}) {
        Data().PlayerTiLi_Current = stamina;
        Bar().Tili();
        EXPECT_EQ(TextOf("TiliNum"), std::to_string(stamina) + "%");
    }
}

// Waits for the save controller (Load): a restart shows the saved stamina at once.
TEST_F(StaminaBarTest, ARestartShowsTheSavedStamina) {
    WriteSave(std::string("{\"PlayerTiLi_Current\": 37, \"PlayerTiLi_Max\": 100}\n"));
    LoadScene();
    EXPECT_EQ(TextOf("TiliNum"), "37%");
    EXPECT_FLOAT_EQ(Fill(), 0.37f);
}
}  // namespace
