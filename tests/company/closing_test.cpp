// Closing the company: the confirmation, the return to a new game's values, the save, and founding again.
#include <gtest/gtest.h>

#include "company_fixture.h"
#include "game/hour.h"

namespace {

// Each test starts from a founded company whose level and experience have been moved off a new
// company's values, so that a reset shows. The tests then press the screen's handlers or close the
// company, and compare three places that can disagree: the record in memory, the objects on screen
// and the save text.
class ClosingTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        MeetFoundingConditions();
        Found("旧梦工作室");
        // Written straight into the record, past the game's own levelling, so the screen has to be
        // closed and opened again before it shows them.
        Data().GongSi_Level = 4;
        Data().GongSi_CurrentXP = 55;
        Data().Gongsi_dangqian_zengjiaxp = 20;
        CloseScreen();
        OpenScreen();  // the level-4 row
    }
};

TEST_F(ClosingTest, AClosedCompanysNameLeavesTheNamingFieldAndTheScreen) {
    CloseCompany();
    OpenScreen();  // the founding screen again
    Press("GongSiOpenClose.gongsiname_jiemian");
    EXPECT_EQ(TextOf("GongSiName"), "");  // it still held 旧梦工作室
    EXPECT_EQ(TextOf("GongSiName_Show"), "");
    Find("GongSiName")->GetComponent<InputField>()->SetText("新梦工作室");
    Press("GongsiJiaoben.Gongsiname");
    EXPECT_EQ(TextOf("GongSiName_Show"), "新梦工作室");
}

TEST_F(ClosingTest, CancellingTheConfirmationKeepsTheCompany) {
    Press("Daobi.dakaiquerenjiemian");
    EXPECT_TRUE(IsActive("querenpanel"));
    EXPECT_TRUE(IsActive("querenpanel_back"));
    Press("Daobi.quxiao");
    EXPECT_FALSE(IsActive("querenpanel"));
    EXPECT_FALSE(IsActive("querenpanel_back"));
    EXPECT_TRUE(Data().GongSi);
    // SetUp never writes this fee: it is the level-4 figure, against 50000 for the newly founded
    // company in the last test.
    EXPECT_EQ(Data().GongSi_Guanlifei, 200000);
    EXPECT_TRUE(IsActive("gongsizhujiemian"));
}

TEST_F(ClosingTest, ClosingReturnsEverythingToANewGamesValuesAndIsSaved) {
    CloseCompany();
    const PlayerData& d = Data();
    EXPECT_FALSE(d.GongSi);
    EXPECT_EQ(d.GongSiName, "");
    EXPECT_EQ(d.GongSi_Level, 1);
    EXPECT_EQ(d.GongSi_Guanlifei, 0);
    EXPECT_EQ(d.GongSi_CurrentXP, 0);
    EXPECT_EQ(d.Gongsi_fensi_num, 5);
    EXPECT_EQ(d.GongSi_fensi_num_nextleve, 10);
    EXPECT_EQ(d.Gongsi_xiaoliang_num, 10);
    EXPECT_EQ(d.GongSi_xiaoliang_num_nextleve, 15);
    EXPECT_EQ(d.Gongsi_dangqian_zengjiaxp, 20);  // the latest title's figure stays for its end-of-sales view
    for (const char* o : {"querenpanel", "querenpanel_back", "gongsizhujiemian", "gongsizhujiemian_background"})
        EXPECT_FALSE(IsActive(o)) << o;

    // A restart does not bring the company back, and the next month charges the rent only.
    LoadScene();
    EXPECT_FALSE(Data().GongSi);
    EXPECT_EQ(Data().GongSi_Guanlifei, 0);
    const double money = Data().Money;
    // Puts the clock one hour before the monthly charge, so a single PlayHour brings it. A fee
    // left at 200000 would take more than the 6000 of rent.
    Data().DateTime = 29, Data().DateTime_Ri = 24;
    PlayHour(Global());
    EXPECT_EQ(Data().Money, money - 6000);
}

TEST_F(ClosingTest, ClosingDuringADevelopmentRunWaitsForTheNextSave) {
    Data().DevelopingGames = true;
    CloseCompany();
    EXPECT_FALSE(Data().GongSi);
    // The record has already lost the company while the file still holds it from an earlier save,
    // so closing wrote nothing during the run.
    EXPECT_NE(ReadSave().find("\"GongSi\": true"), std::string::npos);
}

TEST_F(ClosingTest, AfterClosingTheScreenOffersFoundingAgainAtLevelOne) {
    CloseCompany();
    OpenScreen();
    EXPECT_TRUE(IsActive("GongSiPanel"));
    EXPECT_FALSE(IsActive("gongsizhujiemian"));
    // MeetFoundingConditions ran once, in SetUp, so the conditions must still hold after one
    // founding and one closing.
    EXPECT_TRUE(Interactable("chuangjiangongsi_button"));
    Found("新起点");
    EXPECT_TRUE(Data().GongSi);
    EXPECT_EQ(Data().GongSiName, "新起点");
    EXPECT_EQ(Data().GongSi_Level, 1);
    EXPECT_EQ(Data().GongSi_Guanlifei, 50000);
    EXPECT_EQ(TextOf("jingyanNum"), "0");
}

}  // namespace
