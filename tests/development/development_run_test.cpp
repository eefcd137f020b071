// Starting a title and its run: the checks and charges of the start, the 51 steps, the interval by speed,
// the display of the current title and its restore after a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "development_fixture.h"
#include "engine/resources.h"
#include "game/core/language.h"
#include "game/core/save_controller.h"
#include "game/core/save_format.h"
#include "game/development/development_run.h"
#include "game/development/genres_themes.h"
#include "game/sales/sales_model.h"

namespace {
class RunTest : public DevelopmentTest {
protected:
    void SetUp() override {
        DevelopmentTest::SetUp();
        NewGame();
    }
    UIProgressBar& Bar() { return *UIProgressBar::Instance(); }
    float BarFill() {
        return Find("Room/DangQianXiangMu/GameProductionProgressBar/Fill")->GetComponent<Image>()->fillAmount;
    }
};

TEST_F(RunTest, AStartScoresRecordsAndChargesThirtyStamina) {
    Data().Money = 300000;
    StartTitle("剑之旅", 0, 2, 3, 2, 2);
    PlayerData& d = Data();
    EXPECT_TRUE(d.DevelopingGames);
    EXPECT_EQ(d.PlayerTiLi_Current, 70);
    EXPECT_EQ(d.zuopinNum, 1);
    EXPECT_EQ(d.Dapei_Num, 4);
    EXPECT_EQ(d.Dapei_Text, "完美");
    for (double s : {d.MeishuPingfen, d.JuqingPingfen, d.JiqiaoPingfen, d.YinyuePingfen}) EXPECT_DOUBLE_EQ(s, 0.5);
    // The provisional rating takes the scores held before this start: none in a new game.
    EXPECT_DOUBLE_EQ(d.AYouXiPingFen, d.MainTypeLevelNow);
    EXPECT_EQ(d.Meishu_dapei + d.Juqing_dapei + d.Jiqiao_dapei + d.Yinyue_dapei, 4);
    EXPECT_EQ(d.LINSHI_GameName, "剑之旅");
    EXPECT_EQ(d.LINSHI_MainType, "角色扮演");
    EXPECT_EQ(d.LINSHI_SecondType, "剑仙传奇");
    EXPECT_EQ(TextOf("GameNameShow"), "剑之旅");
    EXPECT_EQ(TextOf("MainTypeNameShow"), "角色扮演");
    EXPECT_EQ(TextOf("SecondTypeNameShow"), "剑仙传奇");
    EXPECT_EQ(Find("GameTupian")->GetComponent<Image>()->sprite, Resources::LoadSprite("SuCai3/角色扮演"));
    // The set-up page's genre name is emptied, the theme name kept; the name entry is blanked.
    EXPECT_EQ(TextOf("MainTypeName"), "");
    EXPECT_EQ(TextOf("SecondTypeName"), "剑仙传奇");
    EXPECT_EQ(TextOf("GameName"), "");  // blank for the next title, its hint showing again
    EXPECT_EQ(Find("Yanfazhong")->FindChild("Text")->GetComponent<Text>()->text, "研发中..");
    EXPECT_FALSE(IsActive("GameStartPanel"));
    EXPECT_EQ(Time::timeScale, 1);
    // No second title while this one runs.
    Frames(1);
    EXPECT_FALSE(Find("GameStartButton")->GetComponent<Button>()->interactable);
}

TEST_F(RunTest, TheStartStopsWithoutANameOrWithTooLittleStamina) {
    const struct {
        const char* what;
        const char* name;
        int stamina;
        bool hint, saved, prompt;
        int staminaAfter;
    } cases[] = {
        {"no name", "", 100, true, false, false, 100},
        {"stamina 29", "标题", 29, false, true, true, 29},
        {"a name of spaces is no name", " \u3000 ", 100, true, false, false, 100},
        {"stamina exactly 30", " 标题 ", 30, false, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneManager::Unload();
        NewGame();
        Data().PlayerTiLi_Current = c.stamina;
        OpenSetupPage();
        Name(c.name);
        std::filesystem::remove(SavePath());
        Develop();
        EXPECT_EQ(IsActive("TishiGameName"), c.hint);
        EXPECT_EQ(std::filesystem::exists(SavePath()), c.saved);
        EXPECT_EQ(Data().PlayerTiLi_Current, c.staminaAfter);
        const bool started = c.staminaAfter != c.stamina;
        EXPECT_EQ(Data().DevelopingGames, started);
        EXPECT_EQ(IsActive("KaiFaXuanZe"), !started);
        if (c.prompt) {
            EXPECT_TRUE(IsActive("TiliPanel"));
        }
        if (started) {
            EXPECT_EQ(Data().LINSHI_GameName, "标题");
        }  // without the spaces around it
        // The tutorial's third step is closed by any start with a name.
        EXPECT_EQ(Data().disanbu, c.hint);
    }
}

TEST_F(RunTest, ARunTakesFiftyOneStepsAndHandsOverToPromotion) {
    StartTitle("一号", 1, 1, 1, 3, 1);
    Time::timeScale = 0;  // the development timer stands still; the steps are made here
    for (int step = 1; step <= 50; ++step) {
        Bar().Chuagnzuo_jindutiao();
        ASSERT_EQ(Data().CurrentTime, step);
        ASSERT_TRUE(Data().DevelopingGames);
    }
    EXPECT_FLOAT_EQ(BarFill(), 1.0f);
    Data().GameReDu = 0;
    Bar().Chuagnzuo_jindutiao();
    EXPECT_FALSE(Data().DevelopingGames);
    EXPECT_TRUE(Data().Yanfajindutiaoshifouwancheng);
    EXPECT_EQ(Data().GameReDu, 3);
    EXPECT_EQ(Time::timeScale, 0);  // the promotion panel pauses the game
    // Without a run the step only redraws the bar.
    Find("Room/DangQianXiangMu/GameProductionProgressBar/Fill")->GetComponent<Image>()->fillAmount = 0;
    Bar().Chuagnzuo_jindutiao();
    EXPECT_EQ(Data().CurrentTime, 50);
    EXPECT_FLOAT_EQ(BarFill(), 1.0f);
}

TEST_F(RunTest, TheStepIntervalFollowsTheSpeedLevel) {
    const struct {
        int level;
        float seconds;
    } levels[] = {{1, 0.6f}, {2, 0.3f}, {3, 0.1f}, {4, 0.07f}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        SceneManager::Unload();
        NewGame();
        Data().Gamesudu_level = l.level;
        StartTitle("速度", 0, 1, 1, 1, 1);
        EXPECT_FLOAT_EQ(Data().Kaifa_Sudu, l.seconds);
        // Let the wait begun before the start run out, then count the steps of three seconds.
        Seconds(1.1f);
        const int before = Data().CurrentTime;
        Seconds(3);
        const int steps = Data().CurrentTime - before;
        const int expected = std::min(static_cast<int>(3 / l.seconds), 50 - before);
        EXPECT_NEAR(steps, expected, expected / 5 + 1);
    }
    // At the fastest level a whole run is over in about four seconds.
    Seconds(3);
    EXPECT_FALSE(Data().DevelopingGames);
    EXPECT_TRUE(Data().Yanfajindutiaoshifouwancheng);
}

TEST_F(RunTest, TheTitleIsShownAgainAfterARestartDuringItsRun) {
    OpenSetupPage();
    Name("暗影射手");
    ChooseGenre(1);
    ChooseTheme(4);
    Develop();
    Seconds(2);
    SavaController::Instance()->Save(0);  // as the day-end save does during a run
    const int steps = Data().CurrentTime;
    SceneManager::Unload();
    LoadScene();
    EXPECT_TRUE(Data().DevelopingGames);
    EXPECT_GE(Data().CurrentTime, steps);
    EXPECT_EQ(TextOf("GameNameShow"), "暗影射手");
    EXPECT_EQ(TextOf("MainTypeNameShow"), "射击冒险");
    EXPECT_EQ(TextOf("SecondTypeNameShow"), "极速小车");
    // The genre buttons built at start-up chose role-playing; the title keeps its own picture and genre.
    EXPECT_EQ(Find("GameTupian")->GetComponent<Image>()->sprite, Resources::LoadSprite("SuCai3/射击"));
    EXPECT_EQ(Data().LINSHI_icon, "SuCai3/射击");
    EXPECT_EQ(Data().Dangqianxuanzhongdezhuyaoleixing, 1);
    Frames(1);
    EXPECT_FALSE(Find("GameStartButton")->GetComponent<Button>()->interactable);
    // The day's copy for the archive keeps the name.
    MoneyJiSuan::Instance()->EveryDayBaoCun();
    EXPECT_EQ(Data().LINSHI_GameName, "暗影射手");
}

TEST_F(RunTest, ASavedTitleInDevelopmentOrOnSaleIsShownAtStartUp) {
    const struct {
        const char* what;
        bool developing, onSale;
    } cases[] = {{"in development", true, false}, {"on sale", false, true}, {"neither", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneManager::Unload();
        PlayerData saved("Dovatin");
        saved.FirstStudy = true;
        saved.DevelopingGames = c.developing;
        saved.ShiFouZhengZaiFaShou = c.onSale;
        saved.LINSHI_GameName = "星际快递";
        saved.LINSHI_MainType = "竞速";
        saved.LINSHI_SecondType = "极速小车";
        saved.Dangqianxuanzhongdezhuyaoleixing = 4;
        saved.DangqianxuanzhongMainType_Image = "SuCai3/竞速";
        WriteSave(WriteSaveText(saved));
        LoadScene();
        const bool shown = c.developing || c.onSale;
        EXPECT_EQ(TextOf("GameNameShow"), shown ? "星际快递" : "");
        EXPECT_EQ(IsActive("NoTitle"), !shown);
        EXPECT_EQ(TextOf("MainTypeNameShow"), shown ? "竞速" : "");
        EXPECT_EQ(TextOf("SecondTypeNameShow"), shown ? "极速小车" : "");
        EXPECT_EQ(IsActive("DiBuCaiDanLan"), c.onSale);
        if (shown) {
            EXPECT_EQ(Data().Dangqianxuanzhongdezhuyaoleixing, 4);
            EXPECT_EQ(Find("GameTupian")->GetComponent<Image>()->sprite, Resources::LoadSprite("SuCai3/竞速"));
        }
    }
}

// The game reads in English from here to the end of the test: texts set from now on come from the English packs.
class InEnglish {
public:
    InEnglish() { Read("English"); }
    ~InEnglish() { Read("简体中文"); }

private:
    static void Read(const char* language) {
        if (auto* languages = LanguageController::Instance()) {
            languages->DefaultLanguage = language;
            languages->LoadLanguagePack();
        }
    }
};

// A title's genre, theme and platform read in the current language, while the record keeps them in Chinese, as
// saves made in either language and the works archive hold them.
TEST_F(RunTest, TheNamesReadInEnglishWhileTheRecordKeepsThemInChinese) {
    const InEnglish english;
    const std::string shooter = LanguageController::GetLocalT("Item_Shooting_Index");
    const std::string karts = LanguageController::GetLocalT("SecondType_JiSuXiaoChe");
    ASSERT_NE(shooter, "射击冒险");
    ASSERT_NE(karts, "极速小车");
    OpenSetupPage('A');
    Name("Night Runner");
    ChooseGenre(1);
    ChooseTheme(4);
    EXPECT_EQ(TextOf("MainTypeName"), shooter);
    EXPECT_EQ(TextOf("SecondTypeName"), karts);
    Develop();
    EXPECT_EQ(Data().LINSHI_MainType, "射击冒险");
    EXPECT_EQ(Data().LINSHI_SecondType, "极速小车");
    EXPECT_EQ(Data().LINSHI_PingTai, "小企鹅");
    EXPECT_EQ(TextOf("MainTypeNameShow"), shooter);
    EXPECT_EQ(TextOf("SecondTypeNameShow"), karts);
    // The next title's genre is chosen anew: nothing is left over from this one.
    EXPECT_EQ(MainTypeController::Instance()->ShownName, "");

    // A title a save holds: a shipped name reads in English, a name the game does not know reads as saved.
    Data().LINSHI_MainType = "竞速";
    Data().LINSHI_SecondType = "自创题材";
    Bar().RestoreCurrentTitle();
    EXPECT_EQ(TextOf("MainTypeNameShow"), LanguageController::GetLocalT("Item_Speed_Index"));
    EXPECT_EQ(TextOf("SecondTypeNameShow"), "自创题材");
}

TEST_F(RunTest, TheStartButtonOpensThePlatformPageAndPausesTheGame) {
    Click("GameStartButton");
    EXPECT_TRUE(IsActive("PingTaiXuanZe"));
    EXPECT_TRUE(IsActive("Beijing"));
    EXPECT_FALSE(IsActive("KaiFaXuanZe"));
    EXPECT_EQ(Time::timeScale, 0);
    Press("GameStartOpenCloseButton.CloseGameStartPanelShow");
    EXPECT_FALSE(IsActive("GameStartPanel"));
    EXPECT_EQ(Time::timeScale, 1);
    // Leaving the set-up page and coming back starts on the platform page again.
    OpenSetupPage();
    Press("GameStartOpenCloseButton.CloseGameStartPanelShow");
    Frames(1);
    Click("GameStartButton");
    EXPECT_TRUE(IsActive("PingTaiXuanZe"));
    EXPECT_FALSE(IsActive("KaiFaXuanZe"));
}

// The page shows the genre the development will use: highlighted, named and rated alike.
TEST_F(RunTest, OpeningTheSetupPageShowsTheGenreThatWillBeUsed) {
    auto highlighted = [this] {
        std::vector<int> on;
        for (int i = 0; i < 5; ++i)
            if (Find("MainTypeButton_" + std::to_string(i))->GetComponent<Toggle>()->isOn()) on.push_back(i);
        return on;
    };
    OpenSetupPage();
    EXPECT_EQ(highlighted(), std::vector<int>{0});
    EXPECT_EQ(TextOf("MainTypeName"), "角色扮演");
    ChooseGenre(1);
    Press("GameStartOpenCloseButton.CloseGameStartPanelShow");
    Frames(1);
    OpenSetupPage();
    EXPECT_EQ(highlighted(), std::vector<int>{1});
    EXPECT_EQ(TextOf("MainTypeName"), "射击冒险");
    EXPECT_EQ(Data().Dangqianxuanzhongdezhuyaoleixing, 1);
    EXPECT_EQ(Data().DangqianxuanzhongMainType_Image, "SuCai3/射击");
    // After a title's sales the record is back at role-playing, and so is the page.
    Data().Dangqianxuanzhongdezhuyaoleixing = 0;
    Press("GameStartOpenCloseButton.CloseGameStartPanelShow");
    Frames(1);
    OpenSetupPage();
    EXPECT_EQ(highlighted(), std::vector<int>{0});
    EXPECT_EQ(TextOf("MainTypeName"), "角色扮演");
}
}  // namespace
