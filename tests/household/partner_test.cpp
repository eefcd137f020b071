// The partner: the three conditions, choosing and naming a partner, the level purchase, the break-up, and
// what the monthly charge takes for the partner.
#include <gtest/gtest.h>

#include "engine/platform.h"
#include "engine/resources.h"
#include "game/core/global_controller.h"
#include "game/core/player_data.h"
#include "game/core/ui_kit.h"
#include "game/hour.h"
#include "game/household/partner.h"
#include "support/game_fixture.h"

namespace {

// Plays the partner panels in the loaded scene and compares the player data, the widgets and the
// save after each step. A partner is a group of fields in PlayerData: the flag, kind, name, level,
// experience and monthly upkeep, which the handlers change and the panels show. Taking one follows
// a fixed order: meet the conditions, open the panel, choose a kind, enter a name, confirm. Later
// steps such as a level purchase, the monthly charge or a break-up need that partner to exist. The
// rule for gaining experience is also tested by itself on a bare PlayerData, with no scene.
class PartnerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }

    // These are the smallest values that pass: a company, exactly five million and technique 5.
    // Taking a partner leaves all of them as they were.
    void MeetConditions() {
        Data().GongSi = true;
        Data().Money = 5000000;
        Data().PlayerJiQiao = 5;
    }
    void Open() { Press("QingLvOpenClose.openQinglvpanel"); }
    // Opens the panel, chooses girlfriend ("nvpengyou") or boyfriend ("nanpengyou") and confirms the name.
    void Take(const std::string& kind, const std::string& name) {
        // Callers meet the conditions first, since both choices are disabled otherwise. With a
        // partner already taken, Open leads to that partner's panel and not to the choice.
        Open();
        Press("QingLvOpenClose.OpenQinglv_shezhiName_" + kind);
        Find("QingLv_Name")->GetComponent<InputField>()->SetText(name);
        Press("QingLvOpenClose.Qinglvname");
    }
    // A level purchase whose draw is `gain`: the random source is seeded so that its next draw is that.
    void BuyLevelDrawing(int gain) {
        // The search has no upper limit, so gain must be a value the draw can give, 5 to 24; for
        // any other the loop would not end.
        for (uint64_t seed = 1;; ++seed) {
            Random::Seed(seed);
            if (Random::Range(5, 25) != gain) continue;
            // Testing the seed used up its first draw. Seeding again puts the generator back, so
            // the purchase below draws the wanted number.
            Random::Seed(seed);
            break;
        }
        Press("QingLvOpenClose.shengji");
    }
    bool Interactable(const std::string& path) const { return Find(path)->GetComponent<Button>()->interactable; }
    bool IsRed(const std::string& path) const {
        // An unmet condition is written in the palette's shortfall colour, and that is all this
        // compares.
        return Find(path)->GetComponent<Text>()->color == ui::palette::Shortfall;
    }
    const Sprite* Portrait() const { return Find("qinglv")->GetComponent<Image>()->sprite; }
};

TEST_F(PartnerTest, ChoicesAreUsableExactlyWhenAllThreeConditionsHold) {
    // Rows two to four each miss exactly one condition and the last misses all three, so no
    // condition can stand in for another. The first and fifth rows meet all of them, at the limit
    // and well above it.
    const struct {
        bool company;
        double money;
        int technique;
        bool companyMet, cashMet, techniqueMet;
        const char* cashLine;
    } cases[] = {
        {true, 5000000, 5, true, true, true, "现金达到 500万（当前 500万）"},  // exactly five million, technique 5
        {true, 5000000, 4, true, true, false, "现金达到 500万（当前 500万）"},
        {false, 5000000, 5, false, true, true, "现金达到 500万（当前 500万）"},
        // One yuan short reads alike in 万: the whole numbers tell why it is red.
        {true, 4999999, 5, true, false, true, "现金达到 5000000（当前 4999999）"},
        {true, 80000000, 10, true, true, true, "现金达到 500万（当前 8000万）"},
        {false, 0, 1, false, false, false, "现金达到 500万（当前 0）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.company) + " " + std::to_string(c.money) + " " + std::to_string(c.technique));
        Data().GongSi = c.company;
        Data().Money = c.money;
        Data().PlayerJiQiao = c.technique;
        // The panel is opened anew for each row, after the data is set, so that it judges the new
        // values.
        Open();
        EXPECT_TRUE(IsActive("QinglvPanel"));
        EXPECT_TRUE(IsActive("QinglvPanel_background"));
        const bool all = c.companyMet && c.cashMet && c.techniqueMet;
        EXPECT_EQ(Interactable("QinglvPanel/nvpengyou"), all);
        EXPECT_EQ(Interactable("QinglvPanel/nanpengyou"), all);
        // These two objects show exactly when the buttons are disabled, the reverse of
        // Interactable.
        EXPECT_EQ(IsActive("Chuangjian_nvpengyou"), !all);
        EXPECT_EQ(IsActive("Chuangjian_nanpengyou"), !all);
        EXPECT_EQ(IsRed("youmeiyougongsi"), !c.companyMet);
        EXPECT_EQ(IsRed("youmeiyouwubaiwan"), !c.cashMet);
        EXPECT_EQ(TextOf("youmeiyouwubaiwan"), c.cashLine);
        EXPECT_EQ(IsRed("youmeiyoujiqiao"), !c.techniqueMet);
        // Closing here lets the next row start from a closed panel.
        Press("QingLvOpenClose.CloseQinglvPanel");
        EXPECT_FALSE(IsActive("QinglvPanel"));
    }
}

TEST_F(PartnerTest, NamingTakesThePartnerOfTheChosenKindAndCostsNothing) {
    const struct {
        const char* kind;
        // The kind is stored as a number: 0 for girlfriend, 1 for boyfriend.
        int number;
        const char* portraitSetting;
        const char* label;
    } cases[] = {{"nvpengyou", 0, "SuCai2/00001", "女朋友"}, {"nanpengyou", 1, "SuCai2/头像", "男朋友"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        MeetConditions();
        Take(c.kind, "阿哲");
        const PlayerData& d = Data();
        EXPECT_TRUE(d.Qinglv);
        EXPECT_EQ(d.QingLvNum, c.number);
        EXPECT_EQ(d.QingLvName, "阿哲");
        EXPECT_EQ(d.Money, 5000000);
        EXPECT_EQ(d.QinglvLevel, 0);
        EXPECT_EQ(d.QingLvjingyan_current, 0);
        // A new partner costs 500000 a month at level 0; levels raise it from there.
        EXPECT_EQ(d.Meiyuebaoyangfei, 500000);
        for (const char* o :
             {"QinglvPanel", "QinglvPanel_background", "ShezhiQinglvNamepanel", "ShezhiQinglvNamepanel_back"})
            EXPECT_FALSE(IsActive(o)) << o;
        EXPECT_TRUE(IsActive("Qinglv_Panel_show"));
        EXPECT_TRUE(IsActive("Qinglv_Panel_show_back"));
        EXPECT_EQ(TextOf("QinglvName_Show"), "阿哲");
        EXPECT_EQ(TextOf("QinglvKind"), c.label);
        EXPECT_EQ(TextOf("ShezhiQinglvNamepanel/Title"), std::string("给") + c.label + "起个名字");
        EXPECT_EQ(TextOf("QinglvLevel"), "0");
        EXPECT_EQ(TextOf("maigeyuehaofei"), "500000");
        EXPECT_EQ(TextOf("Qinglv_Panel_show/Money_row/Money"), "500万");
        EXPECT_EQ(Portrait(), Resources::LoadSprite(c.portraitSetting));
        // Guards the comparison above, which two missing pictures would also satisfy.
        EXPECT_NE(Portrait(), nullptr);
        EXPECT_NE(ReadSave().find("\"QingLvName\": \"阿哲\""), std::string::npos);  // written at once
        // The partner must go before the next round, or opening the panel would show this one
        // again in place of the choice.
        Press("Fenshou.fenshou");
        Press("Fenshou.querenfenshou");
    }
}

TEST_F(PartnerTest, BlankNameKeepsTheNamingPanelOpenAndTakesNoPartner) {
    MeetConditions();
    // A name made of spaces counts as blank too.
    for (const char* name : {"", "  "}) {
        Take("nvpengyou", name);
        EXPECT_FALSE(Data().Qinglv);
        EXPECT_TRUE(IsActive("ShezhiQinglvNamepanel"));
        EXPECT_TRUE(IsActive("ShezhiQinglvNamepanel/Hint"));
        EXPECT_FALSE(IsActive("Qinglv_Panel_show"));
        // The same handler that closes the choice must close the naming panel as well, so the
        // second name starts afresh.
        Press("QingLvOpenClose.CloseQinglvPanel");
        EXPECT_FALSE(IsActive("ShezhiQinglvNamepanel"));
    }
}

TEST(PartnerExperienceTest, OnePurchaseGivesOneLevelAtMostAndEachLevelRaisesTheUpkeep) {
    // Experience past 100 carries over and each level adds 200000 to the upkeep: 95 + 24 = 119
    // gives level 1 with 19 left and 700000 a month. 75 + 24 = 99 falls one short and changes only
    // the experience.
    const struct {
        int before, gain;
        bool levelled;
        int after, level, upkeep;
    } cases[] = {
        {95, 24, true, 19, 1, 700000},
        {76, 24, true, 0, 1, 700000},  // exactly 100
        {75, 24, false, 99, 0, 500000},
        {0, 5, false, 5, 0, 500000},
    };
    for (const auto& c : cases) {
        // A new PlayerData for each row starts at level 0, so the level read back is what this one
        // gain gave.
        PlayerData d("测试");
        d.QingLvjingyan_current = c.before;
        EXPECT_EQ(AddPartnerExperience(d, c.gain), c.levelled) << c.before << " + " << c.gain;
        EXPECT_EQ(d.QingLvjingyan_current, c.after);
        EXPECT_EQ(d.QinglvLevel, c.level);
        EXPECT_EQ(d.Meiyuebaoyangfei, c.upkeep);
    }
}

TEST_F(PartnerTest, LevelPurchaseOf95Plus24RedrawsThePanel) {
    MeetConditions();
    Take("nanpengyou", "小林");
    // Written straight into the data while the panel is open. The purchase then has to redraw
    // every figure, as the checks on the texts below show.
    Data().QingLvjingyan_current = 95;
    BuyLevelDrawing(24);
    // One purchase costs a million, taken from the five million that naming left untouched.
    EXPECT_EQ(Data().Money, 4000000);
    EXPECT_EQ(Data().QinglvLevel, 1);
    EXPECT_EQ(Data().QingLvjingyan_current, 19);
    EXPECT_EQ(Data().Meiyuebaoyangfei, 700000);
    EXPECT_EQ(TextOf("QinglvLevel"), "1");
    EXPECT_EQ(TextOf("maigeyuehaofei"), "700000");
    EXPECT_EQ(TextOf("QinglvjingyantiaoText"), "19");
    EXPECT_FLOAT_EQ(Find("qinglvjingyantiao/Fill")->GetComponent<Image>()->fillAmount, 0.19f);
    EXPECT_EQ(TextOf("Qinglv_Panel_show/Money_row/Money"), "400万");
    // The top bar shows the same cash and must be redrawn along with the panel.
    EXPECT_EQ(TextOf("TopBar/Money/MoneyText"), "400万");
}

TEST_F(PartnerTest, ExactlyOneMillionAllowsOnePurchaseAndLessOpensTheShortfallPrompt) {
    MeetConditions();
    Take("nvpengyou", "小美");
    Data().Money = 1000000;
    Press("QingLvOpenClose.shengji");
    EXPECT_EQ(Data().Money, 0);
    // The draw is left to chance here, so only its range can be checked, and the value is kept for
    // the refused purchase below.
    const int experience = Data().QingLvjingyan_current;
    EXPECT_GE(experience, 5);
    EXPECT_LE(experience, 24);
    EXPECT_EQ(TextOf("QinglvjingyantiaoText"), std::to_string(experience));
    EXPECT_FALSE(IsActive("MoneyIsNot_tishikuang"));

    Data().Money = 999999;
    Press("QingLvOpenClose.shengji");
    EXPECT_TRUE(IsActive("MoneyIsNot_tishikuang"));
    EXPECT_EQ(Data().Money, 999999);
    EXPECT_EQ(Data().QingLvjingyan_current, experience);
    // The one paid purchase gave at most 24 experience from zero, which cannot reach a level.
    EXPECT_EQ(Data().QinglvLevel, 0);
}

TEST_F(PartnerTest, BreakUpResetsThePartnerAndANewOneStartsAfresh) {
    MeetConditions();
    Take("nvpengyou", "小美");
    Data().QinglvLevel = 3;
    Data().QingLvjingyan_current = 40;
    // The upkeep that goes with level 3: 500000 + 3 × 200000 = 1100000.
    Data().Meiyuebaoyangfei = 1100000;

    Press("Fenshou.fenshou");
    EXPECT_TRUE(IsActive("querenfenshoupanel"));
    // Cancelling closes the question and keeps the partner; only the second handler below ends it.
    Press("Fenshou.quxiaofenshou");
    EXPECT_FALSE(IsActive("querenfenshoupanel"));
    EXPECT_TRUE(Data().Qinglv);

    Press("Fenshou.fenshou");
    Press("Fenshou.querenfenshou");
    const PlayerData& d = Data();
    EXPECT_FALSE(d.Qinglv);
    EXPECT_EQ(d.QingLvName, "");
    // -1 stands for no partner, as 0 and 1 are both kinds.
    EXPECT_EQ(d.QingLvNum, -1);
    EXPECT_EQ(d.QinglvLevel, 0);
    EXPECT_EQ(d.QingLvjingyan_current, 0);
    EXPECT_EQ(d.Meiyuebaoyangfei, 500000);
    for (const char* o :
         {"querenfenshoupanel", "querenfenshoupanel_back", "Qinglv_Panel_show", "Qinglv_Panel_show_back"})
        EXPECT_FALSE(IsActive(o)) << o;
    EXPECT_NE(ReadSave().find("\"Qinglv\": false"), std::string::npos);

    // The conditions still hold after the break-up, so a new partner can be taken at once, with
    // nothing left of the old level or upkeep.
    Take("nanpengyou", "阿哲");
    EXPECT_EQ(Data().QingLvNum, 1);
    EXPECT_EQ(Data().QinglvLevel, 0);
    EXPECT_EQ(Data().Meiyuebaoyangfei, 500000);
    EXPECT_EQ(Portrait(), Resources::LoadSprite("SuCai2/头像"));
}

TEST_F(PartnerTest, BreakUpDuringADevelopmentRunWaitsForTheNextSave) {
    MeetConditions();
    Take("nvpengyou", "小美");
    Data().DevelopingGames = true;
    Press("Fenshou.fenshou");
    Press("Fenshou.querenfenshou");
    EXPECT_FALSE(Data().Qinglv);
    // Naming had written the partner to the file. With DevelopingGames set, the break-up changes
    // only the data in memory, so the file still says true.
    EXPECT_NE(ReadSave().find("\"Qinglv\": true"), std::string::npos);
}

TEST_F(PartnerTest, PartnerPanelComesBackFromTheSaveAfterARestart) {
    MeetConditions();
    Take("nanpengyou", "阿哲");
    Data().QinglvLevel = 2;
    Data().QingLvjingyan_current = 33;
    Data().Meiyuebaoyangfei = 900000;
    // The three fields above were set by hand, so they must be saved before LoadScene reads the
    // file back.
    Global().SaveOnQuit();
    LoadScene();
    Open();
    EXPECT_TRUE(IsActive("Qinglv_Panel_show"));
    EXPECT_FALSE(IsActive("QinglvPanel"));
    EXPECT_EQ(TextOf("QinglvName_Show"), "阿哲");
    EXPECT_EQ(TextOf("QinglvLevel"), "2");
    EXPECT_EQ(TextOf("QinglvjingyantiaoText"), "33");
    EXPECT_EQ(TextOf("maigeyuehaofei"), "900000");
    EXPECT_EQ(Portrait(), Resources::LoadSprite("SuCai2/头像"));
}

TEST_F(PartnerTest, MonthlyChargeTakesTheCompanyFeeTheRentAndTheUpkeepUntilTheBreakUp) {
    MeetConditions();
    Data().GongSi_Guanlifei = 50000;
    Take("nanpengyou", "阿哲");
    Data().Meiyuebaoyangfei = 700000;
    // The counters are put just before the end of the month, so that the single hour played next
    // brings the monthly charge.
    Data().DateTime = 29, Data().DateTime_Ri = 24;
    PlayHour(Global());
    // Company fee 50000, rent 6000 and upkeep 700000 leave 4244000 of the five million.
    EXPECT_EQ(Data().Money, 5000000 - 50000 - 6000 - 700000);
    EXPECT_EQ(TextOf("gongsimeiyuefeiyong"), "公司-50000");
    EXPECT_EQ(TextOf("Nvpengyoubaoyangfei"), "男朋友-700000");

    Press("Fenshou.fenshou");
    Press("Fenshou.querenfenshou");
    const double money = Data().Money;
    // The hour played has moved the date on, so it is set back to bring a second charge, now
    // without the upkeep.
    Data().DateTime = 29, Data().DateTime_Ri = 24;
    PlayHour(Global());
    EXPECT_EQ(Data().Money, money - 50000 - 6000);
    EXPECT_EQ(TextOf("Nvpengyoubaoyangfei"), "");
}

}  // namespace
