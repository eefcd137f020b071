// A permit's life: application, the days counted by the calendar, the grant, and its use.
#include <gtest/gtest.h>

#include "development_fixture.h"
#include "game/development/permit.h"
#include "game/services/ad_script_mode.h"

namespace {
class PermitTest : public DevelopmentTest {
protected:
    void SetUp() override {
        DevelopmentTest::SetUp();
        Fast();
    }
    // A new game on a clock of one hour a frame, rich enough for no bankruptcy on the way.
    void Fast() {
        NewGame();
        Data().Money = 1e7;
        Data().GameSudu = 0.01f;
    }
    // Runs to the day end of the current day (hour 24).
    void ToDayEnd() { Ticks(24 - Data().DateTime_Ri); }
};

TEST_F(PermitTest, EachKindIsGrantedAtItsDayEnd) {
    const struct {
        const char* button;
        int kind;
        const char* length;
        int grantedAt;
    } kinds[] = {{"putongshenqing", 1, "100", 101}, {"Shenqinag_guagngao", 2, "15", 16}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.button);
        SceneManager::Unload();
        Fast();
        ToDayEnd();  // applications start at the beginning of a day
        Click("shenqing");
        EXPECT_TRUE(IsActive("shenqingbanhao_Panel"));
        Click(k.button);
        Frames(2);  // the video's reward arrives on a frame update
        EXPECT_TRUE(Data().BanHao_shenqing_yesno);
        EXPECT_EQ(Data().putongbanhaoORguagngaobanhao, k.kind);
        EXPECT_FALSE(Find("shenqing")->GetComponent<Button>()->interactable);
        EXPECT_FALSE(IsActive("shenqingbanhao_Panel"));
        EXPECT_EQ(TextOf("zuidatianshu"), k.length);
        Ticks(24 * (k.grantedAt - 1));
        EXPECT_EQ(Data().banhaotime_current, k.grantedAt - 1);
        EXPECT_EQ(TextOf("shenqingbanhaoText"), std::to_string(k.grantedAt - 1));
        EXPECT_EQ(Data().banhaoNum, 0);
        Ticks(24);
        EXPECT_EQ(Data().banhaoNum, 1);
        EXPECT_TRUE(Data().BanHao);
        EXPECT_FALSE(Data().BanHao_shenqing_yesno);
        EXPECT_EQ(Data().banhaotime_current, 0);
        EXPECT_EQ(TextOf("banhao_Num"), "1");
        EXPECT_TRUE(Find("shenqing")->GetComponent<Button>()->interactable);
    }
}

TEST_F(PermitTest, AVideoNotWatchedToTheEndChangesNothing) {
    for (AdScriptMode mode : {AdScriptMode::Skip, AdScriptMode::None}) {
        SetAdScriptMode(mode);
        Click("shenqing");
        Click("Shenqinag_guagngao");
        Frames(3);
        EXPECT_FALSE(Data().BanHao_shenqing_yesno);
        EXPECT_EQ(Data().putongbanhaoORguagngaobanhao, 0);
        EXPECT_TRUE(Find("shenqing")->GetComponent<Button>()->interactable);
        Press("shenqingbanhao.closeShenqingbanhaoPanel");
    }
}

TEST_F(PermitTest, OnlyOneApplicationAtATime) {
    Click("shenqing");
    Click("putongshenqing");
    // The platform page's apply button is off too, and the dialog does not open again.
    OpenPlatformPage();
    EXPECT_FALSE(Find("ShenqingBanhao")->GetComponent<Button>()->interactable);
    shenqingbanhao::Instance()->openShenqingbanhaoPanel();
    EXPECT_FALSE(IsActive("shenqingbanhao_Panel"));
}

TEST_F(PermitTest, APendingApplicationIsShownAgainAfterARestart) {
    Click("shenqing");
    Click("Shenqinag_guagngao");
    Frames(2);
    ToDayEnd();
    Ticks(24 * 3);
    ASSERT_EQ(Data().banhaotime_current, 4);
    SceneManager::Unload();
    LoadScene();
    EXPECT_EQ(TextOf("shenqingbanhaoText"), "4");
    EXPECT_EQ(TextOf("zuidatianshu"), "15");
    EXPECT_FLOAT_EQ(Find("shenqingbanhao_jingyantiao")->FindChild("Fill")->GetComponent<Image>()->fillAmount,
                    4.0f / 15);
    EXPECT_FALSE(Find("shenqing")->GetComponent<Button>()->interactable);
}
}  // namespace
