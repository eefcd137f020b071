// The company's level table: what the company screen shows at each level, and that fee and bonuses follow the
// level whenever it changes (a title's experience, a loaded save), not only when the screen opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "company_fixture.h"
#include "game/company/company.h"

namespace {

TEST_F(CompanyTest, CompanyScreenShowsTheFeeAndBonusesOfItsLevel) {
    const struct {
        int level;
        int fee;
        const char *sales, *salesNext, *fans, *fansNext;
    } cases[] = {
        {1, 50000, "10%", "13%", "5%", "8%"},    {2, 100000, "13%", "16%", "8%", "11%"},
        {3, 150000, "16%", "19%", "11%", "14%"}, {9, 450000, "34%", "37%", "29%", "32%"},
        {10, 500000, "37%", "0%", "32%", "0%"},  // no next level
        {11, 500000, "37%", "0%", "32%", "0%"},  // above the table: the top row's values
        {25, 500000, "37%", "0%", "32%", "0%"},
    };
    Data().GongSi = true;
    Data().GongSiName = "表格工作室";
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Data().GongSi_Level = c.level;
        Data().GongSi_Guanlifei = 0;
        OpenScreen();
        EXPECT_TRUE(IsActive("gongsizhujiemian"));
        EXPECT_FALSE(IsActive("GongSiPanel"));
        EXPECT_EQ(Data().GongSi_Guanlifei, c.fee);
        EXPECT_EQ(TextOf("Guanlifei"), std::to_string(c.fee));
        // Above the top level the count goes on in the record while the screen says the top is reached.
        EXPECT_EQ(TextOf("gongsi_level"), std::to_string(std::min(c.level, 10)));
        EXPECT_EQ(IsActive("TopLevelNote"), c.level >= 10);
        EXPECT_EQ(Data().GongSi_Level, c.level);
        EXPECT_EQ(TextOf("gongsi_xiaoliang_num"), c.sales);
        EXPECT_EQ(TextOf("gongsi_xiaoliang_num_next"), c.salesNext);
        EXPECT_EQ(TextOf("gongsi_fensi_num"), c.fans);
        EXPECT_EQ(TextOf("gongsi_fensi_num_next"), c.fansNext);
        CloseScreen();
    }
}

TEST_F(CompanyTest, ExperienceDisplayAfterATitleRaisedTheLevelAppliesTheNewRow) {
    // A title's experience has been added as the sales model does it: 95 + 70 reached a level, 65 remain.
    Data().GongSi = true;
    Data().GongSi_Level = 1;
    Data().GongSi_Guanlifei = 50000;
    OpenScreen();
    CloseScreen();
    Data().GongSi_Level = 2;
    Data().GongSi_CurrentXP = 65;
    GongsiJiaoben::Instance()->Gongsi_jingyan();
    EXPECT_EQ(Data().GongSi_Guanlifei, 100000);
    EXPECT_EQ(Data().Gongsi_xiaoliang_num, 13);
    EXPECT_EQ(Data().Gongsi_fensi_num, 8);
    EXPECT_EQ(TextOf("jingyanNum"), "65");
    EXPECT_EQ(TextOf("jingyanMax"), "/ 100");
    EXPECT_EQ(TextOf("gongsi_level"), "2");
    EXPECT_FLOAT_EQ(Find("Gongsi_xp/Fill")->GetComponent<Image>()->fillAmount, 0.65f);

    // A bonus added after the level check may leave more than a bar's worth until the next title.
    Data().GongSi_CurrentXP = 130;
    GongsiJiaoben::Instance()->Gongsi_jingyan();
    EXPECT_EQ(TextOf("jingyanNum"), "130");
    EXPECT_FLOAT_EQ(Find("Gongsi_xp/Fill")->GetComponent<Image>()->fillAmount, 1.0f);
}

TEST_F(CompanyTest, ExperienceDisplayWithoutACompanyLeavesTheNewGameValues) {
    GongsiJiaoben::Instance()->Gongsi_jingyan();
    EXPECT_EQ(Data().GongSi_Guanlifei, 0);
    EXPECT_EQ(Data().Gongsi_xiaoliang_num, 10);
    EXPECT_EQ(Data().Gongsi_fensi_num, 5);
    EXPECT_EQ(TextOf("jingyanNum"), "0");
}

TEST_F(CompanyTest, LoadedCompanyPaysTheFeeOfItsLevelBeforeItsScreenIsOpened) {
    // A save written while fee and bonuses still followed only the screen: level 4 with a fee of 0.
    Data().GongSi = true;
    Data().GongSiName = "旧存档";
    Data().GongSi_Level = 4;
    Data().GongSi_Guanlifei = 0;
    Global().SaveOnQuit();
    LoadScene();
    EXPECT_EQ(Data().GongSi_Guanlifei, 200000);
    EXPECT_EQ(Data().Gongsi_xiaoliang_num, 19);
    EXPECT_EQ(Data().GongSi_xiaoliang_num_nextleve, 22);
    EXPECT_EQ(Data().Gongsi_fensi_num, 14);
    EXPECT_EQ(Data().GongSi_fensi_num_nextleve, 17);
}

}  // namespace
