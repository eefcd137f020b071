// Start-up and the top bar.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/global_controller.h"
#include "game/core/save_format.h"
#include "game/core/text_format.h"
#include "support/game_fixture.h"

namespace {
// Checks what loading the main scene does to a game record and what the top bar then shows. Tests
// that need a particular record write a save through SaveWith before LoadScene, since the load is
// what repairs the fields. They then compare the live record, the label texts or the save file
// with expected values.
class StartUpTest : public GameFixture {
protected:
    // A saved new-player record with some fields changed.
    void SaveWith(const std::vector<std::pair<std::string, std::string>>& fields) {
        PlayerData d("Dovatin");
        for (auto& [name, value] : fields) {
            std::string error;
            // A fatal assertion returns from this helper only: on a rejected field no save is
            // written, yet the calling test runs on.
            ASSERT_TRUE(SetFieldFromText(d, name, value, &error)) << error;
        }
        WriteSave(WriteSaveText(d));
    }
};

TEST_F(StartUpTest, NewGameHasItsGenresTheTimeScaleAndTheTopBar) {
    LoadScene();
    EXPECT_EQ(Time::timeScale, 1);
    ASSERT_TRUE(Data().MainTypeInformation.has_value());
    std::vector<std::string> keys;
    for (auto& [key, level] : *Data().MainTypeInformation) {
        keys.push_back(key);
        EXPECT_EQ(level, 1);
    }
    // Vector equality also checks order, and these keys are not alphabetical, so a container that
    // sorts its keys would fail here.
    EXPECT_EQ(keys, (std::vector<std::string>{"Item_Cosplay_Index", "Item_Shooting_Index", "Item_Action_Index",
                                              "Item_LeisureTime_Index", "Item_Speed_Index"}));
    EXPECT_TRUE(Data().FirstStudy);
    EXPECT_EQ(TextOf("TopBar/Money/MoneyText"), "10万");
    EXPECT_EQ(TextOf("TopBar/Fans/FansText"), "0");
}

// The top bar writes money and fans as every other screen does: 10.9万 where it used to round to 11万, and the
// largest amounts with their unit instead of a number too long for the bar.
TEST_F(StartUpTest, TopBarShowsTheFiguresOfTheOtherScreens) {
    const struct {
        double money;
        int64_t fans;
        const char* moneyText;
        const char* fansText;
    } cases[] = {{109999, 155000, "11万", "15.5万"},
                 {100500, 99999, "10.1万", "99999"},
                 {1.2909598576674e21, INT64_MAX, "1.29e21", "9.22e18"},
                 {-1e300, 0, "-1e300", "0"},
                 {1e71, 100000000, "1e71", "1亿"}};
    LoadScene();
    for (const auto& c : cases) {
        Data().Money = c.money;
        Data().Fans_Num = c.fans;
        Global().UpdateUI();
        EXPECT_EQ(TextOf("TopBar/Money/MoneyText"), c.moneyText) << c.money;
        EXPECT_EQ(TextOf("TopBar/Fans/FansText"), c.fansText) << c.fans;
        EXPECT_EQ(TextOf("TopBar/Money/MoneyText"), CompactFigure(c.money));
    }
}

TEST_F(StartUpTest, RepairsTheTechniqueValueAndTheSpeedUnlock) {
    const struct {
        const char* value;
        int expected;
        bool flagAfter;
    } cases[] = {{"10000", 1, false}, {"3", 3, true}};
    for (const auto& c : cases) {
        SaveWith({{"Dongzuo_jiqiao_fenshu", c.value}, {"Gamesudu_level", "4"}, {"Gamesudu_level_Show", "4"}});
        LoadScene();
        EXPECT_EQ(Data().Dongzuo_jiqiao_fenshu, c.expected);
        EXPECT_EQ(Data().jiqiao_bug, c.flagAfter);
        EXPECT_TRUE(Data().YongJiuJieSuo_SuDu);
        // Ends this round's scene so that the next LoadScene starts from the save written for the
        // next case.
        SceneManager::Unload();
    }
}

TEST_F(StartUpTest, PendingPermitOfUnknownKindStillClearsGameOver) {
    SaveWith({{"BanHao_shenqing_yesno", "true"}, {"putongbanhaoORguagngaobanhao", "0"}, {"GameOver", "true"}});
    LoadScene();
    EXPECT_FALSE(Data().GameOver);
}

TEST_F(StartUpTest, ClosingTheWindowSavesUnlessTheGameIsOver) {
    LoadScene();
    Data().Money = 4321;
    Global().SaveOnQuit();
    EXPECT_NE(ReadSave().find("\"Money\": 4321.0"), std::string::npos);
    Data().Money = 1234;
    Data().GameOver = true;
    Global().SaveOnQuit();
    // The amount differs from the first save's, so finding 1234.0 would prove that the second call
    // wrote the file.
    EXPECT_EQ(ReadSave().find("\"Money\": 1234.0"), std::string::npos);
}
}  // namespace
