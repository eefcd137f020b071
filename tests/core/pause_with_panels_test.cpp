// The player's setting "打开面板时暂停": off, the clock runs under the management panels as ever and the first
// one opened says once that the setting exists; on, every management panel holds the clock while it is open, at
// any speed, without touching the player's own pause; the choice is kept for the next visit.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/event_notices.h"
#include "game/core/global_controller.h"
#include "game/core/player_data.h"
#include "game/core/ui_kit.h"
#include "game/hour.h"
#include "support/files.h"
#include "support/game_fixture.h"

namespace {

// Each management panel with the button that opens it and the press that closes it.
struct PanelCase {
    const char* button;
    const char* panel;
    const char* close;
};
const PanelCase kPanels[] = {
    {"ShopButton", "Shop", "Panels/ShopWindow/Shop/Close"},
    {"StudyButton", "StudyPanel/Panel", "StudyPanel/Panel/Close"},
    {"WorksButton", "WorksPanel", "WorksPanel/Close"},
    {"CompanyButton", "GongSiPanel", "GongSiPanel/Close"},
    {"PartnerButton", "QinglvPanel", "QinglvPanel/Close"},
    {"AchievementButton", "AchievementPanel/Panel", "AchievementPanel/Panel/Close"},
    {"InventoryButton", "InventoryPanel/Panel", "InventoryPanel/Panel/Close"},
    {"TopBar/Money", "Finances/Panel", "Finances/Panel/Close"},
};

class PauseWithPanelsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
        Data().disibu = false;
    }
    void SetSetting(bool on) {
        Key(KeyCode::Escape);
        Toggle* t = Find("PauseWithPanels")->GetComponent<Toggle>();
        if (t->isOn() != on) Click("PauseWithPanels");
        Press("GameMenu.Continue");
    }
    // Whether the clock ran during five seconds of play.
    bool ClockRuns() {
        const long long before = Global().tickCount;
        Seconds(5);
        return Global().tickCount > before;
    }
    std::vector<std::string> Notices() const { return EventNotices::Instance()->Texts(); }
};

TEST_F(PauseWithPanelsTest, OffTheClockRunsUnderThePanelsAndTheFirstOneMentionsTheSettingOnce) {
    EXPECT_EQ(TextOf("PauseWithPanels/Text"), "打开面板时暂停：关");
    Click("ShopButton");
    Frames(1);
    ASSERT_EQ(Notices(), std::vector<std::string>{"游戏仍在走：菜单里可设「打开面板时暂停」"});
    EXPECT_TRUE(ClockRuns());
    Click("Panels/ShopWindow/Shop/Close");
    Click("WorksButton");
    Seconds(6);
    Click("WorksPanel/Close");
    Click("StudyButton");
    Frames(1);
    EXPECT_TRUE(Notices().empty());  // once only, also on the next visit
    SceneManager::Unload();
    LoadScene();
    Click("ShopButton");
    Frames(1);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(PauseWithPanelsTest, OnEveryManagementPanelHoldsTheClockAtEverySpeed) {
    SetSetting(true);
    EXPECT_EQ(TextOf("PauseWithPanels/Text"), "打开面板时暂停：开");
    for (const float interval : {2.0f, 0.1f}) {  // ×1 and ×4
        Data().GameSudu = interval;
        for (const PanelCase& p : kPanels) {
            SCOPED_TRACE(std::string(p.button) + " at " + std::to_string(interval));
            Click(p.button);
            ASSERT_TRUE(IsActive(p.panel));
            EXPECT_FALSE(ClockRuns());
            Click(p.close);
            ASSERT_FALSE(IsActive(p.panel));
            EXPECT_TRUE(ClockRuns());
        }
    }
    EXPECT_TRUE(Notices().empty());  // the setting is known: no word about it
}

TEST_F(PauseWithPanelsTest, AMonthlyChargeNeverFallsWhileTheShopIsOpen) {
    SetSetting(true);
    Data().GameSudu = 0.1f;  // ×4
    Data().DateTime = 29, Data().DateTime_Ri = 20;
    const double money = Data().Money;
    Click("ShopButton");
    Seconds(10);
    EXPECT_EQ(Data().DateTime, 29);
    EXPECT_EQ(Data().Money, money);
    Click("Panels/ShopWindow/Shop/Close");
    Seconds(4);                      // what was left of an hour of ×1 begun before, then five hours of ×4
    EXPECT_LT(Data().Money, money);  // the charge comes once the shop is closed
}

TEST_F(PauseWithPanelsTest, TheEndOfSalesViewHoldsTheClockToo) {
    SetSetting(true);
    Data().LINSHI_GameName = "剑之旅";
    Data().ShiFouZhengZaiFaShou = true;
    Data().GameShouMaiChiXuTianShu = 0;
    Data().DateTime_Ri = 23;
    PlayHour(Global());  // the day end that ends the sale
    Frames(2);
    ASSERT_TRUE(IsActive("Gamexinximianban"));
    EXPECT_FALSE(ClockRuns());
    Press("ZuoPinShow.QuerenGuanbi");
    EXPECT_TRUE(ClockRuns());
}

TEST_F(PauseWithPanelsTest, ThePlayersPauseStaysAsItWasAndTheSettingIsKept) {
    SetSetting(true);
    Key(KeyCode::Space);
    Click("ShopButton");
    Click("Panels/ShopWindow/Shop/Close");
    EXPECT_TRUE(Time::paused);  // closing the panel did not resume the player's pause
    EXPECT_TRUE(IsActive("PauseMark"));
    Key(KeyCode::Space);
    EXPECT_TRUE(ClockRuns());
    EXPECT_NE(ReadFile(dataDir / "preferences.json").find("\"game.pauseWithPanels\": true"), std::string::npos);
    SceneManager::Unload();
    LoadScene();
    EXPECT_TRUE(Find("PauseWithPanels")->GetComponent<Toggle>()->isOn());
    Click("ShopButton");
    EXPECT_FALSE(ClockRuns());
}

}  // namespace
