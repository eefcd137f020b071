// Closing the game and coming back with a title under way: a sale goes on with the same figures, a title in
// development or awaiting its release keeps its own genre, and a finished title returns to its promotion or
// its price.
#include <gtest/gtest.h>

#include "game/core/save_controller.h"
#include "game/core/save_format.h"
#include "game/sales/sales_numbers.h"
#include "sales_fixture.h"

namespace {
// Reloads the scene from save slot 0 at different points of a title's life and compares the record
// and the panels with what they held before. Each test brings a title to some state with the
// fixture's player steps or by setting record fields, restarts, and then either reads the figures
// or plays on. The sale test is a comparison of two runs from one save, so both must be ticked the
// same number of hours. References and widgets are looked up again after a reload.
class RestartTest : public SalesTest {
protected:
    void Restart() {
        SavaController::Instance()->Save(0);
        SceneManager::Unload();
        LoadScene();
    }
    // The defaulted equality compares doubles exactly, so a single repeated or skipped sales step
    // makes two snapshots differ.
    struct Figures {
        double money, copies, followUps, fans, heat, revenue;
        int64_t playerFans;
        int days, countdown, hour, day;
        bool onSale;
        bool operator==(const Figures&) const = default;
    };
    // Fills Figures by position: the values must stay in the order of the struct's fields, and a
    // new field needs its value at the same place here.
    Figures Now() {
        const PlayerData& d = Data();
        return {d.Money,
                d.HouXuZongMaiChujiaNum,
                d.HouXuZongMaiChuNum,
                d.Fans,
                d.GameReDu,
                d.HuoDeMoney,
                d.Fans_Num,
                d.GameShouMaiChiXuTianShu,
                d.TuiGuangShengYuDay,
                d.DateTime_Ri,
                d.DateTime,
                d.ShiFouZhengZaiFaShou};
    }
};

TEST_F(RestartTest, ASaleGoesOnFromTheSavedFiguresWithNoStepRepeatedOrLost) {
    FinishTitle();
    Promote("toggles_zhubo");
    Release(30);
    for (int h = 0; h < 40; ++h) Hour();  // past a day end and into the next midday
    ASSERT_EQ(Data().DateTime_Ri, 17);
    // Both runs branch from this text. 60 more ticks from hour 17 pass three day ends and two
    // middays, so the comparison covers several steps of each kind.
    SavaController::Instance()->Save(0);
    const std::string saved = ReadSave();

    // Without a restart ...
    for (int h = 0; h < 60; ++h) Hour();
    const Figures straight = Now();

    // ... and with one, from the same save.
    SceneManager::Unload();
    // Written after the unload and before the load, so the second run starts at hour 17 whatever
    // the first run left in the slot.
    WriteSave(saved);
    LoadScene();
    EXPECT_TRUE(Data().ShiFouZhengZaiFaShou);
    EXPECT_EQ(TextOf("GameNameShow"), "剑之旅");
    EXPECT_EQ(TextOf("Fenshu_Show"), CompactFigure(Data().HouXuZongMaiChujiaNum));
    EXPECT_EQ(TextOf("FansShow"), CompactFigure(Data().Fans));
    EXPECT_EQ(TextOf("PingFen"), "2.5");
    EXPECT_TRUE(IsActive("DiBuCaiDanLan"));
    EXPECT_TRUE(IsActive("GameTuiGuang_a"));
    EXPECT_EQ(TextOf("Tuiguagn_Text"), std::to_string(Data().TuiGuangShengYuDay));
    EXPECT_FALSE(Find("GameTuiGuang_button")->GetComponent<Button>()->interactable);
    EXPECT_FALSE(IsActive("TuiGuangPanel"));
    for (int h = 0; h < 60; ++h) Hour();
    EXPECT_EQ(Now(), straight);
}

// The three states are set directly in the record instead of being played through, with a shooting
// title whose genre part is 6, not the 1.5 that FinishTitle sets.
TEST_F(RestartTest, ATitleUnderWayKeepsItsOwnGenre) {
    const struct {
        const char* what;
        bool developing, finished, onSale;
    } cases[] = {
        {"in development", true, false, false},
        {"awaiting its release", false, true, false},
        {"on sale", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneManager::Unload();
        NewGame();
        (*Data().MainTypeInformation)["Item_Shooting_Index"] = 4;
        OpenSetupPage();
        Name("暗影射手");
        ChooseGenre(1);  // shooting
        Allocate(1, 1, 3, 1);
        Develop();
        PlayerData& d = Data();
        ASSERT_DOUBLE_EQ(d.MainTypeLevelNow, 6);
        d.DevelopingGames = c.developing;
        if (c.finished) d.CurrentTime = d.MaxTime;
        d.ShiFouZhengZaiFaShou = c.onSale;
        if (c.onSale) d.GameShouMaiChiXuTianShu = d.Gameshouwmaichuxutianshu_Max = 12;
        Restart();
        // Fetched anew, since d was taken before the scene was unloaded.
        const PlayerData& r = Data();
        EXPECT_DOUBLE_EQ(r.MainTypeLevelNow, 6);
        EXPECT_DOUBLE_EQ(r.AMainTypeShowMai, 2);
        EXPECT_EQ(r.Dangqianxuanzhongdezhuyaoleixing, 1);
        EXPECT_EQ(r.MainTypes, 1);
        EXPECT_EQ(r.DangqianxuanzhongMainType_Image, "SuCai3/射击");
        EXPECT_EQ(r.LINSHI_icon, "SuCai3/射击");
        for (int v : {r.Meishu_dapei, r.Juqing_dapei, r.Jiqiao_dapei, r.Yinyue_dapei}) EXPECT_EQ(v, 1);
        EXPECT_EQ(TextOf("MainTypeNameShow"), "射击冒险");
        // Only the title awaiting release can still be promoted and priced; the other two cases
        // end with the checks above.
        if (c.finished && !c.onSale) {
            // Released after the restart, the title is rated with its own genre.
            Promote("toggles_zimeiti");
            Release(30);
            // Half the sum of the genre part and the four scores. With neither computer owned
            // nothing is added to it.
            EXPECT_DOUBLE_EQ(Data().DangQianZuoPinPingFen,
                             (6 + r.MeishuPingfen + r.JuqingPingfen + r.JiqiaoPingfen + r.YinyuePingfen) * 0.5);
        }
    }
}

TEST_F(RestartTest, AFinishedTitleReturnsToItsPromotionOrItsPrice) {
    const struct {
        const char* what;
        bool promoted;
        const char* open;
        const char* closed;
    } cases[] = {
        {"before its promotion", false, "TuiGuangPanel", "MoneyShezhi_panel"},
        {"after its promotion", true, "MoneyShezhi_panel", "TuiGuangPanel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneManager::Unload();
        NewGame();
        FinishTitle();
        if (c.promoted) Promote("toggles_guagngao");
        Restart();
        EXPECT_TRUE(IsActive(c.open));
        EXPECT_FALSE(IsActive(c.closed));
        EXPECT_EQ(Time::timeScale, 0);
        EXPECT_EQ(TextOf("GameNameShow"), "剑之旅");
        Frames(1);
        EXPECT_FALSE(Find("GameStartButton")->GetComponent<Button>()->interactable);
        // Both cases now reach the release with advertising bought exactly once, before the
        // restart or after it.
        if (!c.promoted) Promote("toggles_guagngao");
        Release(30);
        EXPECT_TRUE(Data().ShiFouZhengZaiFaShou);
        EXPECT_DOUBLE_EQ(Data().MaiChuNum, 206.25);
        // 80000 is 100000 less one payment of 20000, so a promotion charged again on loading would
        // show here. The launch then brings 6180 and its first step 2450.
        EXPECT_DOUBLE_EQ(Data().Money, 80000 + 6180 + 2450);
    }
}

// The click alone sets Money_YesNo, and the save carries it. If that flag survived the restart as
// a valid choice, confirming would take 20000 and close the panel.
TEST_F(RestartTest, AChoiceSavedWithThePanelOpenIsNotBoughtWithoutBeingMadeAgain) {
    FinishTitle();
    Click("toggles_guagngao");
    ASSERT_TRUE(Data().Money_YesNo);
    Restart();
    ASSERT_TRUE(IsActive("TuiGuangPanel"));
    Press("GameTuiGuang.WanchengButton");
    EXPECT_TRUE(IsActive("TuiGuangPanel"));
    EXPECT_DOUBLE_EQ(Data().Money, 100000);
}
}  // namespace
