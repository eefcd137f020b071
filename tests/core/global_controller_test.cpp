// Start-up and the top bar.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/global_controller.h"
#include "game/core/save_format.h"
#include "support/game_fixture.h"

namespace {
TEST(TopBar, MoneyAndFansAreShortenedTo10kAnd100MUnits) {
    const struct {
        double money;
        const char* text;
    } money[] = {{99999, "99999"},   {100000, "10万"}, {155000, "16万"},         {99999999, "10000万"},
                 {100000000, "1亿"}, {-5000, "-5000"}, {10000000000.0, "100亿"}, {123456789012.0, "1235亿"},
                 {0.5, "1"},         {-0.5, "-1"}};
    for (const auto& c : money) EXPECT_EQ(GlobalController::MoneyDisplay(c.money), c.text) << c.money;
    const struct {
        int64_t fans;
        const char* text;
    } fans[] = {{0, "0"},
                {99999, "99999"},
                {100000, "10万"},
                {9999999999LL, "100亿"},
                {10000000000LL, "100亿"},
                {250000000000LL, "2500亿"}};
    for (const auto& c : fans) EXPECT_EQ(GlobalController::FansDisplay(c.fans), c.text) << c.fans;
}

class StartUpTest : public GameFixture {
protected:
    // A saved new-player record with some fields changed.
    void SaveWith(const std::vector<std::pair<std::string, std::string>>& fields) {
        PlayerData d("Dovatin");
        for (auto& [name, value] : fields) {
            std::string error;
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
    EXPECT_EQ(keys, (std::vector<std::string>{"Item_Cosplay_Index", "Item_Shooting_Index", "Item_Action_Index",
                                              "Item_LeisureTime_Index", "Item_Speed_Index"}));
    EXPECT_TRUE(Data().FirstStudy);
    EXPECT_EQ(TextOf("TopBar/Money/MoneyText"), "10万");
    EXPECT_EQ(TextOf("TopBar/Fans/FansText"), "0");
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
    EXPECT_EQ(ReadSave().find("\"Money\": 1234.0"), std::string::npos);
}
}  // namespace
