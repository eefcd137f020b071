// The menu scene's save reset: the panel, its confirm and cancel, and what the next visit to the game loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene.h"
#include "game/core/global_controller.h"
#include "game/core/player_data.h"
#include "game/core/save_format.h"
#include "support/game_fixture.h"

namespace {
namespace fs = std::filesystem;

class MenuResetTest : public GameFixture {
protected:
    // A game in progress: money 5 and three archived titles.
    void SetUp() override {
        GameFixture::SetUp();
        PlayerData d("小明");
        d.Money = 5;
        for (int i = 1; i <= 3; ++i)
            d.mInfoList.push_back(
                {i, "作品" + std::to_string(i), 6.5, "射击", "科幻", std::nullopt, 1000.0 * i, std::nullopt, 10});
        d.GamesaveNum = 3;
        oldSave = WriteSaveText(d);
        WriteSave(oldSave);
        LoadScene("CaiDan");
    }
    std::string oldSave;
};

TEST_F(MenuResetTest, ConfirmReplacesTheSaveByANewPlayer) {
    EXPECT_FALSE(IsActive("cundang"));
    Click("ResetSave");
    ASSERT_TRUE(IsActive("cundang"));
    EXPECT_NE(TextOf("cundang/Panel/Warning").find("无法撤销"), std::string::npos);
    Press("Fangchenmi.shanchucundang");
    EXPECT_FALSE(IsActive("cundang"));
    EXPECT_EQ(ReadSave(), WriteSaveText(PlayerData("Dovatin")));

    LoadScene("SampleScene");
    EXPECT_EQ(Data().Name, "Dovatin");
    EXPECT_EQ(Data().Money, 100000.0);
    EXPECT_TRUE(Data().mInfoList.empty());
}

TEST_F(MenuResetTest, CancelLeavesTheSaveAlone) {
    Click("ResetSave");
    Press("Fangchenmi.quxiaoshanchucundang");
    EXPECT_FALSE(IsActive("cundang"));
    EXPECT_EQ(ReadSave(), oldSave);
    LoadScene("SampleScene");
    EXPECT_EQ(Data().Money, 5.0);
    EXPECT_EQ(Data().mInfoList.size(), 3u);
}

TEST_F(MenuResetTest, AResetThatCannotBeWrittenSaysSoAndKeepsTheSave) {
    const fs::path obstacle = SavePath().string() + ".tmp";
    fs::create_directories(obstacle / "blocked");
    Click("ResetSave");
    Click("cundang/Panel/Confirm");
    EXPECT_TRUE(IsActive("cundang"));
    EXPECT_NE(TextOf("cundangTishi").find("重置失败"), std::string::npos);
    EXPECT_EQ(ReadSave(), oldSave);
    EXPECT_TRUE(LogContains("Save reset failed"));

    fs::remove_all(obstacle);
    Click("cundang/Panel/Confirm");
    EXPECT_FALSE(IsActive("cundang"));
    EXPECT_EQ(ReadSave(), WriteSaveText(PlayerData("Dovatin")));
    Click("ResetSave");
    EXPECT_EQ(TextOf("cundangTishi"), "");  // the report of the failure is gone
}
}  // namespace
