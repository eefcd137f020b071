// The sounds of the game's events, heard through a recording stand-in of the speakers: each event asks for its
// own sound as the player brings it about; a refused action stays silent; the coins of the sales are soft and
// not heard at every step of the fastest speed; the music plays in both scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/resources.h"
#include "engine/sound.h"
#include "game/core/game_sounds.h"
#include "game/hour.h"
#include "game/progress/statistics.h"
#include "sales/sales_fixture.h"
#include "support/recording_sound.h"

namespace {

class GameSoundsTest : public SalesTest {
protected:
    void SetUp() override {
        SalesTest::SetUp();
        Frames(1);
        speakers.effects.clear();
    }
    // The effects heard since the last call, without the clicks of the controls pressed on the way.
    std::vector<std::string> Heard() {
        auto heard = speakers.EffectsBesides(sounds::Click);
        speakers.effects.clear();
        return heard;
    }
    void Buy(const std::string& article, const std::string& handler) {
        Press("TiliButton.OpenShop");
        Frames(1);  // one click a frame, as a player clicks
        Click(article);
        Frames(1);
        Press(handler);
        Frames(2);  // a video's reward comes on a later frame
    }
    void StudyArt(int experience) {
        Data().Meishu_Current = experience;
        Press("StudyOpenButton.OpenStudyPanelShow");
        Click("NengLiTab");
        Click("MeiShu");
        Press("StudyLevel.NengLiLevel");
    }
    void OnSale() {
        FinishTitle();
        Promote("toggles_zhubo");
        Release(30);
    }

    RecordingSound speakers;
};

TEST_F(GameSoundsTest, EachEventAsksForItsSound) {
    const struct {
        const char* event;
        std::function<void()> bringAbout;
        std::vector<std::string> heard;
    } cases[] = {
        {"a purchase", [this] { Buy("Article_naicha_a", "ShiWuTili.querenanniu"); }, {sounds::Purchase}},
        {"a half-price purchase after its video",
         [this] { Buy("Article_naicha_a", "ShiWuTili.guanggao_querenanniu"); },
         {sounds::VideoEnd, sounds::Purchase}},
        {"a study that gains experience", [this] { StudyArt(0); }, {sounds::StudySuccess}},
        {"a study that reaches the next level", [this] { StudyArt(99); }, {sounds::LevelUp}},
        {"a development completed",
         [this] {
             Data().DevelopingGames = true;
             Data().CurrentTime = Data().MaxTime;
             PlayDevelopmentStep(Global());
         },
         {sounds::DevelopmentDone}},
        {"the launch's revenue", [this] { OnSale(); }, {sounds::Revenue}},
        {"an achievement",
         [this] {
             Data().Money = 1e9;
             StatisticController::Instance()->UpdateMoney();
         },
         {sounds::Achievement}},
        {"the monthly charge",
         [this] {
             Data().DateTime = 29;
             Data().DateTime_Ri = 24;
             Hour();
         },
         {sounds::MonthlyCharge}},
        {"the bankruptcy warning at a day's end in debt",
         [this] {
             Data().Money = -500;
             Data().DateTime_Ri = 23;
             Hour();
         },
         {sounds::BankruptcyWarning}},
    };
    for (const auto& c : cases) {
        NewGame();
        Frames(1);
        Heard();
        c.bringAbout();
        EXPECT_EQ(Heard(), c.heard) << c.event;
        for (const std::string& name : c.heard)
            EXPECT_TRUE(std::filesystem::is_regular_file(Resources::FilePath(name + ".wav"))) << name;
    }
}

TEST_F(GameSoundsTest, EveryButtonClicksAndARefusedActionMakesNoOtherSound) {
    Data().Money = 1;  // too poor for anything in the shop
    Buy("Article_naicha_a", "ShiWuTili.querenanniu");
    EXPECT_EQ(speakers.Count(sounds::Click), 3);  // the shop button, the article, the refused confirm
    EXPECT_EQ(Heard(), std::vector<std::string>{});
    Data().Money = 0;
    Data().PlayerTiLi_Current = 0;
    StudyArt(0);  // refused: the stamina prompt opens
    EXPECT_EQ(Heard(), std::vector<std::string>{});
}

TEST_F(GameSoundsTest, TheCoinsOfTheSalesAreHeardAtMostEveryFewSecondsAtTheFastestSpeed) {
    OnSale();
    Data().GameSudu = 0.1f;  // ×4: two sales steps every 2.4 seconds
    Heard();
    const long long before = Global().tickCount;
    Ticks(24 * 6);
    const long long steps = (Global().tickCount - before) / 12;
    const int coins = speakers.Count(sounds::Revenue);
    EXPECT_GE(coins, 2);
    EXPECT_LT(coins, steps / 2) << steps << " steps";
}

TEST_F(GameSoundsTest, TheCalmMusicPlaysInBothScenes) {
    EXPECT_EQ(Sound::music(), sounds::Music);
    LoadScene("CaiDan");
    EXPECT_EQ(Sound::music(), sounds::Music);
    EXPECT_TRUE(std::filesystem::is_regular_file(Resources::FilePath(std::string(sounds::Music) + ".wav")));
    for (const char* name : sounds::All)
        EXPECT_TRUE(std::filesystem::is_regular_file(Resources::FilePath(std::string(name) + ".wav"))) << name;
}
}  // namespace
