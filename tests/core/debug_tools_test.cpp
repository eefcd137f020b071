// The debug controls: only with --debug; the Q and S keys; the video test button.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform.h"
#include "engine/query.h"
#include "engine/scene.h"
#include "game/core/game_options.h"
#include "game/core/global_controller.h"
#include "support/game_fixture.h"

namespace {
// Runs the game scene with the debug option on and drives its keys and test button, then reads the
// effects from the player record, the save file and the screen texts. The option is set before the
// scene loads, since a scene loaded without it has no debug controls.
class DebugToolsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameOptions::Current().debugTools = true;
        LoadScene();
    }
    // The option sits in a shared object that outlives the fixture, so it is cleared here to keep
    // it from leaking into later tests.
    void TearDown() override {
        GameOptions::Current().debugTools = false;
        GameFixture::TearDown();
    }
    // A missing inventory and a missing entry both count as 0.
    int Coffee() const {
        const auto& inv = Data().Inventory;
        const int* n = inv ? inv->find("Item_Index_Coffee") : nullptr;
        return n ? *n : 0;
    }
};

TEST_F(DebugToolsTest, QGivesMoneyExperienceAndACoffeeEachPress) {
    const double money = Data().Money;
    const int xp = Data().CurrentXP, level = Data().Level;
    Key(KeyCode::Q);
    EXPECT_EQ(Data().Money, money + 1);
    EXPECT_EQ(Data().CurrentXP, xp + 10);
    EXPECT_EQ(Data().Level, level);
    EXPECT_EQ(Coffee(), 1);
    EXPECT_NE(TextOf("MsgText").find("获得物品：咖啡 ×1。"), std::string::npos) << "the coffee is announced";
    Key(KeyCode::Q);
    EXPECT_EQ(Data().Money, money + 2);
    EXPECT_EQ(Coffee(), 2);
    Frames(5);
    EXPECT_EQ(Coffee(), 2) << "a key counts in the frame it was pressed only";
}

// Needs the save controller to write the file.
TEST_F(DebugToolsTest, SSavesUnlessAGameIsInDevelopment) {
    for (bool developing : {true, false}) {
        // Removing the file each round means one found afterwards can only come from this key
        // press.
        std::filesystem::remove(SavePath());
        Data().DevelopingGames = developing;
        Key(KeyCode::S);
        EXPECT_EQ(std::filesystem::exists(SavePath()), !developing) << developing;
    }
}

// Needs the advertising gateway to deliver the reward of a completed video.
TEST_F(DebugToolsTest, VideoTestCountsCompletedVideos) {
    EXPECT_EQ(TextOf("countTxt"), "0");
    Seconds(3);
    for (const char* want : {"1", "2"}) {
        Press("Test.Click");
        // The video needs time to complete before its reward is counted; the second round shows
        // that the count adds up.
        Seconds(2);
        EXPECT_EQ(TextOf("countTxt"), want);
    }
}

class NoDebugToolsTest : public GameFixture {};

TEST_F(NoDebugToolsTest, PlainGameHasNoDebugControls) {
    LoadScene();
    EXPECT_TRUE(ControlsBoundTo(SceneManager::Active()->root(), "Test.Click").empty());
    std::string error;
    EXPECT_EQ(FindObject(SceneManager::Active()->root(), "Tester", &error), nullptr);
    const double money = Data().Money;
    Input::PressKey(KeyCode::Q);
    // One frame gives a key handler its chance to run before the money is compared.
    Frames(1);
    EXPECT_EQ(Data().Money, money);
}
}  // namespace
