// The platform page: the platform table, the last toggle winning, the locks, permits and the next step.
#include <gtest/gtest.h>

#include "development_fixture.h"
#include "game/development/platforms.h"

namespace {
class PlatformTest : public DevelopmentTest {
protected:
    void SetUp() override {
        DevelopmentTest::SetUp();
        NewGame();
        // A company and a permit open every lock the game opens.
        Data().GongSi = true;
        Data().BanHao = true;
        Data().banhaoNum = 1;
    }
    Toggle* TogglePath(const std::string& name) { return Find(name)->GetComponent<Toggle>(); }
    PingTai& Page() { return *Find("PingTaiXuanZe")->GetComponent<PingTai>(); }
};

TEST_F(PlatformTest, EachPlatformSetsItsPlayerBaseShareAndName) {
    const struct {
        char letter;
        int num;
        const char* name;
        int players;
        double share;
    } rows[] = {{'A', 1, "小企鹅", 50000, 0.15},
                {'B', 2, "橙子", 100000, 0.23},
                {'C', 3, "暴风", 150000, 0.32},
                {'D', 4, "Staem", 1000, 0.4}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.letter);
        OpenPlatformPage();
        // D's lock is never opened by the game; the player cannot click it, so the test switches it on.
        TogglePath(std::string("Pingtai_") + r.letter)->SetIsOn(true);
        EXPECT_EQ(Data().PingTaiNum, r.num);
        EXPECT_EQ(Data().LINSHI_PingTai, r.name);
        Press("PingTai.Xiayibu");
        EXPECT_EQ(Data().APlayerNum, r.players);
        EXPECT_DOUBLE_EQ(Data().PingTaiFeiYong, r.share);
        EXPECT_TRUE(IsActive("KaiFaXuanZe"));
        EXPECT_FALSE(IsActive("PingTaiXuanZe"));
        Press("GameStartOpenCloseButton.CloseGameStartPanelShow");
    }
}

TEST_F(PlatformTest, WithSeveralTogglesOnTheLastInOrderWins) {
    OpenPlatformPage();
    const struct {
        const char* on[4];
        int expected;
    } cases[] = {
        {{"Pingtai_A", "Pingtai_C"}, 3}, {{"Pingtai_B", "Pingtai_A"}, 2}, {{"Pingtai_A", "Pingtai_B", "Pingtai_D"}, 4}};
    for (const auto& c : cases) {
        for (const char* t : {"Pingtai_A", "Pingtai_B", "Pingtai_C", "Pingtai_D"})
            TogglePath(t)->SetIsOnWithoutNotify(false);
        for (const char* t : c.on)
            if (t) TogglePath(t)->SetIsOnWithoutNotify(true);
        Page().PingTai_SuanFa();
        EXPECT_EQ(Data().PingTaiNum, c.expected);
    }
}

TEST_F(PlatformTest, NextStepWithoutAPlatformShowsTheHintAndChangesNothing) {
    OpenPlatformPage();
    TogglePath("banhao")->SetIsOn(true);
    const std::string saveBefore = ReadSave();
    Press("PingTai.Xiayibu");
    EXPECT_TRUE(IsActive("Tishi"));
    EXPECT_TRUE(IsActive("PingTaiXuanZe"));
    EXPECT_TRUE(IsActive("Beijing"));
    EXPECT_FALSE(IsActive("KaiFaXuanZe"));
    EXPECT_EQ(Data().banhaoNum, 1);
    EXPECT_TRUE(Data().BanHao);
    EXPECT_EQ(ReadSave(), saveBefore);
    // Choosing a platform hides the hint again.
    Click("Pingtai_A");
    EXPECT_FALSE(IsActive("Tishi"));
}

TEST_F(PlatformTest, UsingThePermitTakesOneWhateverThePlatformAndTheLastClearsBanHao) {
    Data().banhaoNum = 2;
    for (int expected : {1, 0}) {
        OpenPlatformPage();
        if (!TogglePath("banhao")->isOn()) Click("banhao");
        Click("Pingtai_A");
        Press("PingTai.Xiayibu");
        EXPECT_EQ(Data().banhaoNum, expected);
        EXPECT_EQ(Data().BanHao, expected > 0);
        Press("GameStartOpenCloseButton.CloseGameStartPanelShow");
    }
    // The lock of the permit toggle is back, and the toggle is off under it.
    OpenPlatformPage();
    EXPECT_TRUE(IsActive("BanHao_Suo"));
    EXPECT_FALSE(TogglePath("banhao")->isOn());
}

TEST_F(PlatformTest, LocksFollowTheCompanyAndThePermitToggle) {
    const struct {
        bool company, permit;
        bool lockB, lockPermit;
    } cases[] = {{false, false, true, true}, {true, false, false, true}, {true, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.company) + std::to_string(c.permit));
        SceneManager::Unload();
        NewGame();
        Data().GongSi = c.company;
        Data().BanHao = c.permit;
        OpenPlatformPage();
        EXPECT_EQ(IsActive("PingTai_B_Suoding"), c.lockB);
        EXPECT_EQ(IsActive("BanHao_Suo"), c.lockPermit);
        EXPECT_TRUE(IsActive("PingTai_C_Suoding"));
        EXPECT_TRUE(IsActive("PingTai_D_Suoding"));
        EXPECT_EQ(TogglePath("Pingtai_B")->interactable, !c.lockB);
    }
    // Company and permit toggle on: platform C opens; the toggle off again closes it and unchooses C.
    Click("banhao");
    EXPECT_FALSE(IsActive("PingTai_C_Suoding"));
    Click("Pingtai_C");
    EXPECT_EQ(Data().PingTaiNum, 3);
    Click("banhao");
    EXPECT_TRUE(IsActive("PingTai_C_Suoding"));
    EXPECT_FALSE(TogglePath("Pingtai_C")->isOn());
    Press("PingTai.Xiayibu");
    EXPECT_TRUE(IsActive("Tishi"));
}
}  // namespace
