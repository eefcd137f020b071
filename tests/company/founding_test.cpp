// Founding a company: the three conditions on the founding screen, the naming that founds it, and what the
// new company costs and brings from its first month.
#include <gtest/gtest.h>

#include "company_fixture.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/hour.h"

namespace {

TEST_F(CompanyTest, FoundButtonIsUsableExactlyWhenAllThreeConditionsHold) {
    const struct {
        int titles;
        int64_t fans;
        double money;
        bool titlesMet, fansMet, moneyMet;
    } cases[] = {
        {3, 3000, 200000, true, true, true},  // every threshold exactly
        {2, 3000, 200000, false, true, true},   {3, 2999, 200000, true, false, true},
        {3, 3000, 199999.5, true, true, false},  // any amount below 200000
        {0, 0, -5000, false, false, false},     {12, 50000, 9000000, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.titles) + " titles, " + std::to_string(c.fans) + " fans, " +
                     std::to_string(c.money));
        Data().zuopinNum = c.titles;
        Data().Fans_Num = c.fans;
        Data().Money = c.money;
        OpenScreen();
        EXPECT_TRUE(IsActive("GongSiPanel"));
        EXPECT_TRUE(IsActive("GongsiBackGround"));
        EXPECT_FALSE(IsActive("gongsizhujiemian"));
        const bool all = c.titlesMet && c.fansMet && c.moneyMet;
        EXPECT_EQ(Interactable("chuangjiangongsi_button"), all);
        EXPECT_EQ(IsActive("chuangjiangongsi"), !all);  // the hint under the button
        EXPECT_EQ(IsBrown("zuopin"), c.titlesMet);
        EXPECT_EQ(IsRed("zuopin"), !c.titlesMet);
        EXPECT_EQ(IsBrown("GongSiPanel/fans_row/fans"), c.fansMet);
        EXPECT_EQ(IsRed("GongSiPanel/fans_row/fans"), !c.fansMet);
        EXPECT_EQ(IsBrown("GongSiPanel/money_row/money"), c.moneyMet);
        EXPECT_EQ(IsRed("GongSiPanel/money_row/money"), !c.moneyMet);
        CloseScreen();
        EXPECT_FALSE(IsActive("GongSiPanel"));
    }
}

TEST_F(CompanyTest, ConditionTextsShowWhereThePlayerStands) {
    Data().zuopinNum = 2;
    Data().Fans_Num = 1200;
    Data().Money = 150000;
    OpenScreen();
    EXPECT_EQ(TextOf("zuopin"), "已开发作品 2 / 3 部");
    EXPECT_EQ(TextOf("GongSiPanel/fans_row/fans"), "粉丝 1200 / 3000");
    EXPECT_EQ(TextOf("GongSiPanel/money_row/money"), "资金 15万 / 20万");
    CloseScreen();
    // One yuan short: the figures show why (both read 20万 in red before).
    Data().Money = 199999;
    OpenScreen();
    EXPECT_EQ(TextOf("GongSiPanel/money_row/money"), "资金 199999 / 200000");
    EXPECT_TRUE(IsRed("GongSiPanel/money_row/money"));
}

TEST_F(CompanyTest, NamingFoundsTheCompanyAtLevelOneWithItsFeeAndCostsNothing) {
    MeetFoundingConditions();
    Found("像素工坊");
    const PlayerData& d = Data();
    EXPECT_TRUE(d.GongSi);
    EXPECT_EQ(d.GongSiName, "像素工坊");
    EXPECT_EQ(d.Money, 200000);  // founding costs nothing
    EXPECT_EQ(d.GongSi_Level, 1);
    EXPECT_EQ(d.GongSi_Guanlifei, 50000);
    EXPECT_EQ(d.Gongsi_xiaoliang_num, 10);
    EXPECT_EQ(d.GongSi_xiaoliang_num_nextleve, 13);
    EXPECT_EQ(d.Gongsi_fensi_num, 5);
    EXPECT_EQ(d.GongSi_fensi_num_nextleve, 8);

    // The company screen scales in where the founding screen and the naming dialog were.
    EXPECT_FALSE(IsActive("gongsiname_panle"));
    EXPECT_FALSE(IsActive("GongSiPanel"));
    EXPECT_FALSE(IsActive("GongsiBackGround"));
    EXPECT_TRUE(IsActive("gongsizhujiemian"));
    EXPECT_TRUE(IsActive("gongsizhujiemian_background"));
    Seconds(1);
    EXPECT_EQ(Find("gongsizhujiemian")->localScale.x, 1);
    EXPECT_EQ(TextOf("GongSiName_Show"), "像素工坊");
    EXPECT_EQ(TextOf("Guanlifei"), "50000");
    EXPECT_EQ(TextOf("gongsi_level"), "1");

    // Written at once, whether or not a title is in development.
    EXPECT_NE(ReadSave().find("\"GongSi\": true"), std::string::npos);
    EXPECT_NE(TextOf("MsgText").find("「像素工坊」成立了"), std::string::npos);
}

TEST_F(CompanyTest, FoundingWhileTheGameStandsStillShowsTheScreenAtFullSize) {
    // The clock stopped by a dialog (time scale 0) or by the player (Space): the company screen grows to its
    // full size all the same, then and each time the company button opens it again. Held at size zero it dimmed
    // the screen, showed nothing and blocked every click.
    for (const bool playerPause : {false, true}) {
        SCOPED_TRACE(playerPause ? "the player's pause" : "time scale 0");
        MeetFoundingConditions();
        OpenScreen();
        Press("GongSiOpenClose.gongsiname_jiemian");
        Find("GongSiName")->GetComponent<InputField>()->SetText("停表工作室");
        if (playerPause)
            Key(KeyCode::Space);
        else
            Time::timeScale = 0;
        Press("GongsiJiaoben.Gongsiname");
        Frames(30);
        EXPECT_EQ(Find("gongsizhujiemian")->localScale.x, 1);
        CloseScreen();
        OpenScreen();
        Frames(2);
        EXPECT_TRUE(IsActive("gongsizhujiemian"));
        EXPECT_EQ(Find("gongsizhujiemian")->localScale.x, 1);
        CloseCompany();
        if (playerPause) Key(KeyCode::Space);
        Time::timeScale = 1;
    }
}

TEST_F(CompanyTest, TheCompanyScreenShowsItsNameAfterARestart) {
    MeetFoundingConditions();
    Found("像素工坊");
    CloseScreen();
    SceneManager::Unload();  // closing the game saves it
    LoadScene();
    OpenScreen();
    EXPECT_TRUE(IsActive("gongsizhujiemian"));
    EXPECT_EQ(TextOf("GongSiName_Show"), "像素工坊");  // it was empty: only the naming filled it
}

TEST_F(CompanyTest, BlankNameFoundsNothingAndKeepsTheNamingDialogOpen) {
    MeetFoundingConditions();
    for (const char* name : {"", "   ", "\xE3\x80\x80"}) {
        SCOPED_TRACE(std::string("name '") + name + "'");
        Found(name);
        EXPECT_FALSE(Data().GongSi);
        EXPECT_FALSE(Data().GongSiName.has_value());
        EXPECT_EQ(Data().GongSi_Guanlifei, 0);
        EXPECT_TRUE(IsActive("gongsiname_panle"));
        EXPECT_TRUE(IsActive("CompanyNaming/gongsiname_panle/Hint"));
        Press("GongSiOpenClose.CloseNamePanel");
        EXPECT_FALSE(IsActive("gongsiname_panle"));
        EXPECT_TRUE(IsActive("GongSiPanel"));  // back on the founding screen
        CloseScreen();
    }
    // The hint is gone when the dialog opens again.
    OpenScreen();
    Press("GongSiOpenClose.gongsiname_jiemian");
    EXPECT_FALSE(IsActive("CompanyNaming/gongsiname_panle/Hint"));
}

TEST_F(CompanyTest, CompanyFoundedAndNeverOpenedAgainPaysItsFeeWithTheRent) {
    MeetFoundingConditions();
    Found("夜猫子");
    CloseScreen();
    Data().Money = 1000000;
    Data().DateTime = 29, Data().DateTime_Ri = 24;
    PlayHour(Global());  // day 30, hour 1
    EXPECT_EQ(Data().Money, 1000000 - 50000 - 6000);
    EXPECT_EQ(TextOf("gongsimeiyuefeiyong"), "公司-50000");
}

TEST_F(CompanyTest, FoundingOpensPlatformBOnThePlatformPage) {
    Click("GameStartButton");
    EXPECT_TRUE(IsActive("PingTai_B_Suoding"));
    Press("GameStartOpenCloseButton.CloseGameStartPanelShow");
    MeetFoundingConditions();
    Found("橙色工作室");
    CloseScreen();
    Click("GameStartButton");
    EXPECT_FALSE(IsActive("PingTai_B_Suoding"));
}

}  // namespace
