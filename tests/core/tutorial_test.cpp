// The first-time tutorial: which hint a new game and a save show, the flags the close steps clear, and hints
// that never take a click.
#include <gtest/gtest.h>

#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/global_controller.h"
#include "game/core/tutorial.h"
#include "support/game_fixture.h"

namespace {
struct Step {
    const char* hint;
    void (XinShouYinDao::*open)();
    void (XinShouYinDao::*close)();
    bool PlayerData::*flag;
};
const Step kSteps[] = {
    {"Yanfa", &XinShouYinDao::diyibu_diyibu_open, &XinShouYinDao::diyibu_close, &PlayerData::diyibu},
    {"pigntai", &XinShouYinDao::dierbu_pingtai_open, &XinShouYinDao::dierbu_pingtia_close, &PlayerData::dierbu},
    {"yanfa", &XinShouYinDao::disanbu_yanfa_open, &XinShouYinDao::disanbu_yanfa_close, &PlayerData::disanbu},
    {"xuexi", &XinShouYinDao::disibu_xuexi_open, &XinShouYinDao::disibu_xuexi_close, &PlayerData::disibu},
};

class TutorialTest : public GameFixture {
protected:
    XinShouYinDao& Tutorial() const { return *XinShouYinDao::Instance(); }
    void Run(void (XinShouYinDao::*op)()) { (Tutorial().*op)(); }
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (const Step& s : kSteps) out.push_back(IsActive(s.hint));
        return out;
    }
};

TEST_F(TutorialTest, NewGameShowsTheFirstStepOnly) {
    LoadScene();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    for (const Step& s : kSteps) EXPECT_TRUE(Data().*s.flag) << s.hint;
}

TEST_F(TutorialTest, TheHintsAppearAtTheirStepsOnTheRoadOfTheFirstTitleAndGoWhenTheStepEnds) {
    LoadScene();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    // The develop button opens the platform page: the first hint stayed behind it, the second never came.
    Click("GameStartButton");
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(Data().diyibu);
    // The page closed before its step was done: the hint goes with it and comes back with it.
    Click("PingTaiXuanZe/Close");
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(Data().dierbu);
    Click("GameStartButton");
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
    Click("Pingtai_A");
    Click("Xiayibu");
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
    EXPECT_FALSE(Data().dierbu);
    Click("KaiFaXuanZe/Panel/Close");
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
    Click("GameStartButton");
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));  // the platform step is done
    Click("Pingtai_A");
    Click("Xiayibu");
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
    Find("GameName")->GetComponent<InputField>()->SetText("第一作");
    Press("YanFaButton.CloseGameStartPanel");
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));
}

// Needs the save controller to load the file.
TEST_F(TutorialTest, SaveWithTheFirstStepDoneShowsNoHint) {
    WriteSave(R"({"diyibu": false, "dierbu": true, "disanbu": true, "disibu": true})");
    LoadScene();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(TutorialTest, EachStepShowsItsHintAndItsCloseClearsItsFlag) {
    LoadScene();
    for (size_t i = 0; i < std::size(kSteps); ++i) {
        const Step& s = kSteps[i];
        Run(s.open);
        EXPECT_TRUE(IsActive(s.hint)) << s.hint;
        EXPECT_TRUE(Data().*s.flag) << s.hint << ": opening keeps the flag";
        Run(s.close);
        EXPECT_FALSE(IsActive(s.hint)) << s.hint;
        EXPECT_FALSE(Data().*s.flag) << s.hint;
        for (size_t j = i + 1; j < std::size(kSteps); ++j) EXPECT_TRUE(Data().*kSteps[j].flag) << kSteps[j].hint;
    }
}

TEST_F(TutorialTest, CloseClearsTheFlagOfAHintNeverShown) {
    LoadScene();
    for (const Step& s : kSteps) {
        Run(s.close);
        EXPECT_FALSE(Data().*s.flag) << s.hint;
        EXPECT_FALSE(IsActive(s.hint)) << s.hint;
    }
}

TEST_F(TutorialTest, StepFourStaysWhileItsCallerPausesTheGame) {
    LoadScene();
    Run(&XinShouYinDao::disibu_xuexi_open);
    EXPECT_EQ(Time::timeScale, 1.0f);  // pausing is the caller's part
    Time::timeScale = 0;
    Seconds(5);
    EXPECT_TRUE(IsActive("xuexi"));
    EXPECT_TRUE(Data().disibu);
    Run(&XinShouYinDao::disibu_xuexi_close);
    EXPECT_FALSE(IsActive("xuexi"));
    EXPECT_FALSE(Data().disibu);
}

void ExpectNoRaycastTarget(const GameObject* o) {
    if (auto* img = o->GetComponent<Image>()) {
        EXPECT_FALSE(img->raycastTarget) << o->Path();
    }
    for (auto& child : o->children()) ExpectNoRaycastTarget(child.get());
}

TEST_F(TutorialTest, HintsPointingAtAControlNeverTakeAClick) {
    LoadScene();
    GameObject* root = SceneManager::Active()->root();
    for (const Step& s : kSteps) {
        if (std::string(s.hint) == "xuexi") continue;  // the study hint is a button of its own (below)
        Run(s.open);
        GameObject* hint = Find(s.hint);
        ASSERT_NE(hint, nullptr);
        const Rect r = WorldRect(hint);
        for (GameObject* hit = HitTest(root, r.x + r.w / 2, r.y + r.h / 2); hit; hit = hit->parent())
            EXPECT_NE(hit, hint) << s.hint << " takes the pointer";
        ExpectNoRaycastTarget(hint);
        Run(s.close);
    }
}
// The study hint is a button too: clicking it instead of the study button lets the paused game go on.
TEST_F(TutorialTest, ClickingTheStudyHintContinuesThePausedGame) {
    LoadScene();
    Run(&XinShouYinDao::disibu_xuexi_open);
    Time::timeScale = 0;
    Click("xuexi");
    EXPECT_FALSE(IsActive("xuexi"));
    EXPECT_FALSE(Data().disibu);
    EXPECT_EQ(Time::timeScale, 1.0f);
}
}  // namespace
