// The keyboard of the game scene and its in-game menu, pressed as the runner's `key` command does: Esc takes the
// way out of the topmost dialog or opens the menu, Enter confirms a dialog with a text field, Space pauses, F11
// switches full screen; the menu saves before it leaves.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/file_io.h"
#include "engine/platform.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/global_controller.h"
#include "game/core/player_data.h"
#include "support/files.h"
#include "support/game_fixture.h"

namespace {
namespace fs = std::filesystem;

class GameMenuTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }
    // A save that cannot be written: the temporary file's place is taken by a folder.
    fs::path BlockSaving() {
        const fs::path obstacle = file_io::TempFileFor(SavePath());
        fs::create_directories(obstacle / "blocked");
        return obstacle;
    }
};

TEST_F(GameMenuTest, EscTakesTheWayOutOfTheTopmostDialogElseOpensTheMenu) {
    Click("ShopButton");
    Click("Article_naicha_a");
    Key(KeyCode::Escape);  // the purchase dialog, over the shop
    EXPECT_FALSE(IsActive("PurchaseWindow/querenjiemian"));
    EXPECT_TRUE(IsActive("Shop"));
    Key(KeyCode::Escape);
    EXPECT_FALSE(IsActive("Shop"));
    EXPECT_EQ(Time::timeScale, 1);
    Key(KeyCode::Escape);
    EXPECT_TRUE(IsActive("GameMenuWindow"));
    Key(KeyCode::Escape);  // the menu's own way out is 继续
    EXPECT_FALSE(IsActive("GameMenuWindow"));

    // A dialog where the player must decide keeps its place; the menu opens over it.
    Data().Money = -1;
    Data().pochanshengyutianshu = 1;
    Global().pochanchuli();
    ASSERT_TRUE(IsActive("pochanquerenjiemian"));
    Key(KeyCode::Escape);
    EXPECT_TRUE(IsActive("pochanquerenjiemian"));
    EXPECT_TRUE(IsActive("GameMenuWindow"));
}

TEST_F(GameMenuTest, TheMenuHoldsTheGameAndLeavesAPlayersPauseAsItWas) {
    Key(KeyCode::Escape);
    EXPECT_TRUE(Time::paused);
    Press("GameMenu.Continue");
    EXPECT_FALSE(Time::paused);

    Key(KeyCode::Space);
    EXPECT_TRUE(IsActive("PauseMark"));
    Key(KeyCode::Escape);
    Press("GameMenu.Continue");
    EXPECT_TRUE(Time::paused);  // still the player's pause
    EXPECT_TRUE(IsActive("PauseMark"));
    Click("PauseMark");  // the mark resumes too
    EXPECT_FALSE(Time::paused);
    EXPECT_FALSE(IsActive("PauseMark"));
}

TEST_F(GameMenuTest, SavingFromTheMenuWritesTheGameAndSaysSo) {
    Data().Money = 4321;
    Key(KeyCode::Escape);
    Press("GameMenu.SaveGame");
    EXPECT_NE(ReadSave().find("\"Money\": 4321.0"), std::string::npos);
    EXPECT_EQ(TextOf("GameMenuWindow/Panel/Status"), "游戏已保存。");
    // Also during a development run, which most saves of the game skip.
    Data().DevelopingGames = true;
    Data().Money = 1234;
    Press("GameMenu.SaveGame");
    EXPECT_NE(ReadSave().find("\"Money\": 1234.0"), std::string::npos);

    BlockSaving();
    Press("GameMenu.SaveGame");
    EXPECT_EQ(TextOf("GameMenuWindow/Panel/Status"), "保存失败，原存档保持不变。");
    EXPECT_TRUE(IsActive("SaveNoticePanel"));
}

TEST_F(GameMenuTest, LeavingSavesFirstAndStaysWhenTheSaveFails) {
    Data().Money = 777;
    Key(KeyCode::Escape);
    const fs::path obstacle = BlockSaving();
    Press("GameMenu.BackToMenu");
    Frames(1);
    EXPECT_EQ(SceneManager::Active()->name(), "SampleScene");  // nothing played is lost
    EXPECT_NE(TextOf("GameMenuWindow/Panel/Status").find("保存失败"), std::string::npos);
    Press("GameMenu.QuitGame");
    EXPECT_FALSE(Application::quitRequested());  // the first press says so
    fs::remove_all(obstacle);

    Press("GameMenu.BackToMenu");
    Frames(1);
    EXPECT_EQ(SceneManager::Active()->name(), "CaiDan");
    EXPECT_NE(ReadSave().find("\"Money\": 777.0"), std::string::npos);
    EXPECT_FALSE(Time::paused);  // the menu scene runs

    LoadScene();
    Data().Money = 888;
    Key(KeyCode::Escape);
    Press("GameMenu.QuitGame");
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_NE(ReadSave().find("\"Money\": 888.0"), std::string::npos);
}

TEST_F(GameMenuTest, EnterConfirmsOnlyADialogThatHoldsATextField) {
    Click("ShopButton");
    Click("Article_naicha_a");
    const int stamina = Data().PlayerTiLi_Current;
    Key(KeyCode::Return);  // the purchase dialog has no text field: Enter buys nothing
    EXPECT_TRUE(IsActive("PurchaseWindow/querenjiemian"));
    EXPECT_EQ(Data().PlayerTiLi_Current, stamina);
    Key(KeyCode::Escape);
    Key(KeyCode::Escape);

    Data().disibu = false;
    Click("GameStartButton");
    Click("Pingtai_A");
    Press("PingTai.Xiayibu");
    Find("GameName")->GetComponent<InputField>()->SetText("回车之旅");
    Key(KeyCode::Return);
    EXPECT_TRUE(Data().DevelopingGames);
    EXPECT_EQ(Data().LINSHI_GameName, "回车之旅");

    // A name dialog: Enter confirms, Esc cancels.
    Data().zuopinNum = 3;
    Data().Fans_Num = 5000;
    Data().Money = 300000;
    Click("CompanyButton");
    Click("chuangjiangongsi_button");
    Key(KeyCode::Escape);
    EXPECT_FALSE(IsActive("gongsiname_panle"));
    Click("chuangjiangongsi_button");
    Find("GongSiName")->GetComponent<InputField>()->SetText(" 回车游戏 ");
    Key(KeyCode::Return);
    EXPECT_TRUE(Data().GongSi);
    EXPECT_EQ(Data().GongSiName, "回车游戏");
}

TEST_F(GameMenuTest, F11SwitchesFullScreen) {
    Screen::SetFullScreen(false);
    Key(KeyCode::F11);
    EXPECT_TRUE(Screen::fullScreen());
    Key(KeyCode::F11);
    EXPECT_FALSE(Screen::fullScreen());
}

// What a player points at explains itself.
TEST_F(GameMenuTest, TheTopBarTheBottomBarAndTheLocksHaveTooltips) {
    for (const char* path :
         {"TopBar/Money", "TopBar/Fans", "TopBar/Date", "TopBar/Season", "SpeedButton", "GameStartButton", "ShopButton",
          "GameMenuButton", "PingTai_B_Suoding", "PingTai_C_Suoding", "PingTai_D_Suoding", "BanHao_Suo", "PauseMark"}) {
        auto* tip = Find(path)->GetComponent<Tooltip>();
        EXPECT_TRUE(tip && !tip->text.empty()) << path;
    }
}

TEST_F(GameMenuTest, APurchaseThePlayerCannotAffordLooksUnavailableAndSaysWhy) {
    Data().Money = 1;
    Click("ShopButton");
    Click("Article_naicha_a");
    auto* buy = Find("Querenanniu")->GetComponent<Button>();
    EXPECT_TRUE(buy->looksUnavailable);
    EXPECT_EQ(Find("Querenanniu")->GetComponent<Tooltip>()->text, "资金不足，买不起");
    Press("ShiWuTili.HideDialog");
    Data().Money = 100000;
    Click("Article_naicha_a");
    EXPECT_FALSE(buy->looksUnavailable);
}
}  // namespace

namespace {
// Another language in the game menu: the game is saved, then the scene comes back in that language, remembered
// for the next start; a save that fails keeps the language and says so.
TEST_F(GameMenuTest, AnotherLanguageSavesThenPlaysOnInIt) {
    Data().Money = 4321;
    Key(KeyCode::Escape);
    const fs::path obstacle = BlockSaving();
    Press("LanguagePicker.Choose(en)");
    Frames(1);
    EXPECT_NE(TextOf("GameMenuWindow/Panel/Status").find("语言没有切换"), std::string::npos);
    EXPECT_EQ(Preferences::GetCode("language", "none"), "none");
    fs::remove_all(obstacle);

    Press("LanguagePicker.Choose(en)");
    SceneManager::ApplyPendingLoad();
    Frames(1);
    EXPECT_EQ(SceneManager::Active()->name(), "SampleScene");
    EXPECT_EQ(TextOf("TopBar/Money/Caption"), "Money");
    EXPECT_EQ(Data().Money, 4321);  // saved before the scene was loaded again
    EXPECT_EQ(Preferences::GetCode("language", ""), "en");
    EXPECT_NE(ReadFile(dataDir / "preferences.json").find("\"language\": \"en\""), std::string::npos);
    Ticks(2);  // the menu's hold went with the scene it held

    Key(KeyCode::Escape);
    EXPECT_EQ(TextOf("GameMenuWindow/Panel/Continue/Text"), "Continue");
    Press("LanguagePicker.Choose(zh-CN)");
    SceneManager::ApplyPendingLoad();
    Frames(1);
    EXPECT_EQ(TextOf("TopBar/Money/Caption"), "资金");
}

// The title menu's picker builds the menu again in the language chosen, over the sign-in screen too.
TEST_F(GameMenuTest, TheTitleMenuPlaysInTheLanguageChosenThere) {
    LoadScene("CaiDan");
    EXPECT_EQ(TextOf("Menu/Sound/Text"), "声音");
    ASSERT_TRUE(IsActive("LanguagePicker/Language_en"));
    Press("LanguagePicker.Choose(en)");
    SceneManager::ApplyPendingLoad();
    Frames(1);
    EXPECT_EQ(SceneManager::Active()->name(), "CaiDan");
    EXPECT_EQ(TextOf("Menu/Sound/Text"), "Sound");
    EXPECT_EQ(TextOf("LanguagePicker/Language_zh-CN/Text"), "简体中文");  // each language by its own name
    EXPECT_EQ(Preferences::GetCode("language", ""), "en");
    LoadScene();
    EXPECT_EQ(TextOf("TopBar/Money/Caption"), "Money");
}
}  // namespace
