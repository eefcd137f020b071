// The names a record keeps of a title on sale and in the archive (genre, theme, platform, verdict, award) stay
// as saved, in Chinese, while the screens show them in the current language; the player's own words are shown
// as saved.
#include <gtest/gtest.h>

#include "game/core/language.h"
#include "game/sales/sales_model.h"
#include "sales_fixture.h"

namespace {
class SavedNamesTest : public SalesTest {
protected:
    void TearDown() override {
        LanguageController().LoadLanguagePack();  // the default language again
        SalesTest::TearDown();
    }
    // The shipped English pack from now on.
    static void PlayInEnglish() {
        LanguageController english;
        english.DefaultLanguage = "English";
        english.LoadLanguagePack();
    }
};

TEST_F(SavedNamesTest, ASaleInEnglishShowsKnownNamesInEnglishAndTheRecordKeepsThemAsSaved) {
    FinishTitle();
    Data().AYouXiPingFen = 2;
    Promote("toggles_zimeiti");
    Release(30);
    Data().LINSHI_SecondType = "我的题材";  // as an older save may hold it: a name no pack knows
    PlayInEnglish();
    MoneyJiSuan::Instance()->GameStart_Updata_UI();  // as after a restart
    EXPECT_EQ(TextOf("MainTypeNameShow"), "RPG");
    EXPECT_EQ(TextOf("SecondTypeNameShow"), "我的题材");

    // The day end copies the card into the record: the names stay as they were saved.
    ToDayEnd();
    EXPECT_EQ(Data().LINSHI_MainType, "角色扮演");
    EXPECT_EQ(Data().LINSHI_SecondType, "我的题材");

    for (int guard = 0; Data().ShiFouZhengZaiFaShou && guard < 24 * 10; ++guard) Hour();
    ASSERT_EQ(Data().mInfoList.size(), 1u);
    EXPECT_EQ(Data().mInfoList[0].MainType, "角色扮演");
    EXPECT_EQ(Data().mInfoList[0].SecondType, "我的题材");
    EXPECT_EQ(Data().mInfoList[0].GetJiangXiang, "银牌");
    EXPECT_EQ(TextOf("ZuoPinShow_MainTypeName"), "RPG");
    EXPECT_EQ(TextOf("ZuoPinShow_SecondTypeName"), "我的题材");
    EXPECT_EQ(TextOf("ZuoPinShow_Game_pingtai"), "Penguin");
    EXPECT_EQ(TextOf("ZuoPinShow_SetMOney"), "Passable");
    EXPECT_EQ(TextOf("RatingReport/Row0/Note"), "Your RPG mastery");
    EXPECT_EQ(TextOf("SalesReport/Row4/Note"), "Players on Penguin");

    Press("ZuoPinShow.QuerenGuanbi");
    Click("WorksButton");
    EXPECT_EQ(TextOf("ButtonN/ButtonA/jiangxiang"), "Silver");
}
}  // namespace
