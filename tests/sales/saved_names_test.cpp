// The names a record keeps of a title on sale and in the archive (genre, theme, platform, verdict, award) stay
// as saved, in Chinese, while the screens show them in the current language; the player's own words are shown
// as saved.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "game/core/language.h"
#include "game/sales/sales_model.h"
#include "sales_fixture.h"
#include "support/copied_assets.h"

namespace {
class SavedNamesTest : public SalesTest {
protected:
    std::unique_ptr<CopiedAssets> assets;
    void SetUp() override {
        SalesTest::SetUp();
        assets = std::make_unique<CopiedAssets>(dataDir / "assets");
    }
    void TearDown() override {
        assets.reset();
        LanguageController().LoadLanguagePack();  // the shipped packs again
        SalesTest::TearDown();
    }
    // English from now on, with names for the worked title's genre, platform and verdict.
    void PlayInEnglish() {
        const auto pack = [this](const char* file, const char* text) {
            std::ofstream(assets->Folder("Language") / file, std::ios::binary) << text;
        };
        pack("zh-CN-names.json",
             R"({"LanguageType": "简体中文", "Lib": {"T_Penguin": "小企鹅", "T_Fair": "差强人意"}})");
        pack("en-names.json", R"({"LanguageType": "English", "Lib": {"Item_Cosplay_Index": "Role-playing",
              "T_Penguin": "Little Penguin", "T_Fair": "Fair"}})");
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
    EXPECT_EQ(TextOf("MainTypeNameShow"), "Role-playing");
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
    EXPECT_EQ(TextOf("ZuoPinShow_MainTypeName"), "Role-playing");
    EXPECT_EQ(TextOf("ZuoPinShow_SecondTypeName"), "我的题材");
    EXPECT_EQ(TextOf("ZuoPinShow_Game_pingtai"), "Little Penguin");
    EXPECT_EQ(TextOf("ZuoPinShow_SetMOney"), "Fair");
    EXPECT_EQ(TextOf("RatingReport/Row0/Note"), "Your Role-playing mastery");
    EXPECT_EQ(TextOf("SalesReport/Row4/Note"), "Players on Little Penguin");

    Press("ZuoPinShow.QuerenGuanbi");
    Click("WorksButton");
    EXPECT_EQ(TextOf("ButtonN/ButtonA/jiangxiang"), "Silver");
}
}  // namespace
