// Every panel that opens is seen: it comes over what is open, at full size, paused or not, and the banners and
// notices of the main screen never lie over a dialog.
#include <gtest/gtest.h>

#include <string>

#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/keyboard.h"
#include "game/core/player_data.h"
#include "support/game_fixture.h"

namespace {

class PanelsInViewTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }
    GameObject* Root() const { return SceneManager::Active()->root(); }
    GameObject* TopPanel() const {
        Dialog* top = KeyboardShortcuts::TopDialog(*Root());
        return top ? top->gameObject() : nullptr;
    }
    static bool Inside(const GameObject* o, const GameObject* ancestor) {
        for (; o; o = o->parent())
            if (o == ancestor) return true;
        return false;
    }
    // After the frame that draws it, the top dialog is the one that opened last, it is drawn at full size, and a
    // pointer in its middle meets it.
    void ExpectSeen(const std::string& panel) {
        Frames(1);
        GameObject* top = TopPanel();
        ASSERT_NE(top, nullptr) << panel;
        EXPECT_EQ(top, Find(panel)) << "on top: " << top->Path();
        EXPECT_FLOAT_EQ(top->localScale.x, 1) << panel;
        const Rect r = WorldRect(top);
        EXPECT_TRUE(Inside(HitTest(Root(), r.x + r.w / 2, r.y + r.h / 2), top)) << panel;
    }
    void StartATitle() {
        Click("GameStartButton");
        Click("Pingtai_A");
        Click("Xiayibu");
        Find("GameName")->GetComponent<InputField>()->SetText("叠层");
        Press("YanFaButton.CloseGameStartPanel");
        if (IsActive("xuexi")) Click("xuexi");  // the tutorial's study hint holds the game until it goes
    }
};

TEST_F(PanelsInViewTest, ThePricePanelOpensOverTheStudyWindowItFollows) {
    // The title is finished while the player studies: the promotion panel opens over the study window, and
    // confirming it opens the price panel, which was made before the study window and lay hidden behind it.
    StartATitle();
    Click("StudyButton");
    ASSERT_TRUE(IsActive("StudyPanel"));
    Seconds(45);
    ExpectSeen("TuiGuangPanel");
    Click("toggles_zimeiti");
    Click("Queren");
    ASSERT_TRUE(IsActive("MoneyShezhi_panel"));
    ASSERT_TRUE(IsActive("StudyPanel"));
    ExpectSeen("MoneyShezhi_panel/Panel");
}

TEST_F(PanelsInViewTest, EachPanelOpenedWhilePausedIsSeenOverTheOneBefore) {
    Data().Money = 2000000;
    Key(KeyCode::Space);  // the player's pause
    ASSERT_TRUE(Time::paused);
    const struct {
        const char* button;
        const char* panel;
    } opened[] = {
        {"ShopButton", "Shop"},
        {"Article_naicha_a", "PurchaseWindow/querenjiemian"},
    };
    for (const auto& step : opened) {
        Click(step.button);
        Frames(30);
        ExpectSeen(step.panel);
    }
    Key(KeyCode::Escape);  // the purchase dialog
    Key(KeyCode::Escape);  // the shop
    const char* bottom[][2] = {{"StudyButton", "StudyPanel/Panel"},
                               {"CompanyButton", "GongSiPanel"},
                               {"PartnerButton", "QinglvPanel"},
                               {"WorksButton", "WorksPanel"},
                               {"AchievementButton", "AchievementPanel/Panel"},
                               {"InventoryButton", "InventoryPanel/Panel"}};
    for (const auto& [button, panel] : bottom) {
        Click(button);
        Frames(30);
        ExpectSeen(panel);
        Key(KeyCode::Escape);
        EXPECT_EQ(TopPanel(), nullptr) << panel << " did not close";
    }
}

TEST_F(PanelsInViewTest, ThePauseMarkLiesUnderTheDialogs) {
    // The partner window's title "寻找伴侣" sits where the mark is; it was hidden under it.
    Key(KeyCode::Space);
    ASSERT_TRUE(IsActive("PauseMark"));
    Click("PartnerButton");
    GameObject* title = Find("QinglvPanel/Title");
    const Rect mark = WorldRect(Find("PauseMark"));
    const Rect r = WorldRect(title);
    ASSERT_GT(Intersect(mark, r).w, 0);  // they overlap on screen
    EXPECT_TRUE(Inside(HitTest(Root(), mark.x + mark.w / 2, mark.y + mark.h / 2), Find("PartnerWindow")));
}

}  // namespace
