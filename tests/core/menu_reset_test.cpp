// The reset of one save slot from the menu's chooser (新游戏 over a game): the panel, its confirm and cancel,
// a reset that cannot be written, and what the visit to the game then loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/file_io.h"
#include "engine/scene.h"
#include "game/core/global_controller.h"
#include "game/core/player_data.h"
#include "game/core/save_format.h"
#include "support/game_fixture.h"

namespace {
namespace fs = std::filesystem;

// The three strings at work here number the slots differently: files and cards count from 0, so
// the second slot is index 1 in WriteSave, ReadSave and SlotCard1, while the player reads it as 存档
// 2. Both saves are written before the CaiDan scene loads, so the chooser opened by EnterGame
// finds them on disk.
class MenuResetTest : public GameFixture {
protected:
    // A game in progress in the second slot: money 5 and three archived titles; another game in the first.
    void SetUp() override {
        GameFixture::SetUp();
        PlayerData d("小明");
        d.Money = 5;
        for (int i = 1; i <= 3; ++i)
            d.mInfoList.push_back(
                {i, "作品" + std::to_string(i), 6.5, "射击", "科幻", std::nullopt, 1000.0 * i, std::nullopt, 10});
        d.GamesaveNum = 3;
        // The exact text is kept so that a test can tell an untouched file from one that was
        // written again with other content.
        oldSave = WriteSaveText(d);
        WriteSave(oldSave, 1);
        otherSave = WriteSaveText(PlayerData("小红"));
        WriteSave(otherSave, 0);
        LoadScene("CaiDan");
        Click("EnterGame");
    }
    // Applies a scene load if one was requested, then runs one frame in the scene that is active.
    // With no request the menu stays active, which the failed reset relies on.
    void PlayPendingScene() {
        SceneManager::ApplyPendingLoad();
        Frames(1);
    }
    std::string oldSave, otherSave;
};

TEST_F(MenuResetTest, ConfirmReplacesTheSlotsSaveByANewPlayerAndPlaysIt) {
    EXPECT_FALSE(IsActive("cundang"));
    Click("SlotCard1/NewGame");
    ASSERT_TRUE(IsActive("cundang"));
    const std::string warning = TextOf("cundang/Panel/Warning");
    EXPECT_NE(warning.find("无法撤销"), std::string::npos);
    EXPECT_NE(warning.find("存档 2"), std::string::npos);
    EXPECT_NE(warning.find("「小明」"), std::string::npos);
    Press("SlotChooser.ConfirmNewGame");
    EXPECT_FALSE(IsActive("cundang"));
    // Read before the pending scene is applied, so a match shows that the confirm itself wrote the
    // new save, not the game that starts afterwards.
    EXPECT_EQ(ReadSave(1), WriteSaveText(PlayerData("Dovatin")));
    EXPECT_EQ(ReadSave(0), otherSave);

    PlayPendingScene();
    ASSERT_EQ(SceneManager::Active()->name(), "SampleScene");
    EXPECT_EQ(Data().Name, "Dovatin");
    EXPECT_EQ(Data().Money, 100000.0);
    EXPECT_TRUE(Data().mInfoList.empty());
    EXPECT_EQ(ReadSave(0), otherSave);
}

TEST_F(MenuResetTest, CancelLeavesTheSaveAlone) {
    Click("SlotCard1/NewGame");
    Press("Fangchenmi.quxiaoshanchucundang");
    EXPECT_FALSE(IsActive("cundang"));
    EXPECT_TRUE(IsActive("SlotChooserWindow"));
    EXPECT_EQ(ReadSave(1), oldSave);
    // Entering the slot after the cancel must load the old game: money 5 and three titles, where a
    // reset would give 100000 and none.
    Click("SlotCard1/Enter");
    PlayPendingScene();
    EXPECT_EQ(Data().Money, 5.0);
    EXPECT_EQ(Data().mInfoList.size(), 3u);
}

TEST_F(MenuResetTest, AResetThatCannotBeWrittenSaysSoAndKeepsTheSave) {
    // A directory stands where the temporary file of slot 1 would go, and its child "blocked"
    // keeps it from being empty, so neither opening a file there nor a plain remove succeeds.
    const fs::path obstacle = file_io::TempFileFor(SavePath(1));
    fs::create_directories(obstacle / "blocked");
    Click("SlotCard1/NewGame");
    Click("cundang/Panel/Confirm");
    // Applied although the reset failed, to show that no game start was requested: the active
    // scene is still the menu.
    PlayPendingScene();
    EXPECT_EQ(SceneManager::Active()->name(), "CaiDan");
    EXPECT_TRUE(IsActive("cundang"));
    EXPECT_NE(TextOf("cundangTishi").find("重置失败"), std::string::npos);
    EXPECT_EQ(ReadSave(1), oldSave);
    EXPECT_TRUE(LogContains("Save reset failed"));

    // With the path free again, the panel that stayed open takes a second confirm without being
    // reopened.
    fs::remove_all(obstacle);
    Click("cundang/Panel/Confirm");
    EXPECT_FALSE(IsActive("cundang"));
    EXPECT_EQ(ReadSave(1), WriteSaveText(PlayerData("Dovatin")));
    PlayPendingScene();
    EXPECT_EQ(SceneManager::Active()->name(), "SampleScene");
    EXPECT_EQ(ReadSave(0), otherSave);
}

TEST_F(MenuResetTest, TheReportOfAFailedResetIsGoneWhenThePanelOpensAgain) {
    fs::create_directories(fs::path(file_io::TempFileFor(SavePath(1))) / "blocked");
    Click("SlotCard1/NewGame");
    Click("cundang/Panel/Confirm");
    // Shows that there was a report to clear; without this the last check would also pass if none
    // had ever appeared.
    EXPECT_NE(TextOf("cundangTishi"), "");
    Click("cundang/Panel/Cancel");
    Click("SlotCard1/NewGame");
    EXPECT_EQ(TextOf("cundangTishi"), "");
}
}  // namespace
