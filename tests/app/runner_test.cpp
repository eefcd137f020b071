// The headless runner's commands, as scripts use them.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_runner.h"
#include "engine/scene.h"
#include "support/game_fixture.h"

namespace {
class RunnerTest : public GameFixture {
protected:
    int Run(const std::string& script) {
        std::istringstream in(script);
        out.str("");
        err.str("");
        HeadlessDriver driver;
        return RunScript(in, driver, out, err);
    }
    std::ostringstream out, err;
};

TEST_F(RunnerTest, PrintsFieldsAndTextsAndSetsFields) {
    ASSERT_EQ(
        Run("scene SampleScene\n# a comment\nprint Money\nset Money 155000\ntext TopBar/Money/MoneyText\nprint Name\n"
            "active pochanjiemian\n"),
        0)
        << err.str();
    EXPECT_EQ(out.str(), "100000.0\n16万\n\"Dovatin\"\nfalse\n");
}

TEST_F(RunnerTest, StopsWithACodeAndAMessageOnTheFirstBadCommand) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"scene SampleScene\nclick NoSuchThing\nprint Money\n",
         "line 2: click NoSuchThing: no object named NoSuchThing"},
        {"scene Nowhere\n", "no scene named Nowhere"},
        {"print Money\n", "the game scene is not loaded"},
        {"scene SampleScene\nset NoField 1\n", "NoField"},
        {"scene SampleScene\nfly\n", "unknown command fly"},
        {"scene SampleScene\nwait soon\n", "wait must be a number"},
    };
    for (const auto& c : cases) {
        SceneManager::Unload();
        EXPECT_EQ(Run(c.script), 2) << c.script;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "") << c.script;  // nothing after the failing line ran
    }
}

TEST_F(RunnerTest, TicksFailWhenTheClockStandsStill) {
    // The end prompt of a bankruptcy stops the clock: waiting for hours must fail rather than hang.
    ASSERT_EQ(Run("scene SampleScene\nset Money -1\nset pochanshengyutianshu 1\nset GameSudu 0.1\nticks 30\nticks 5\n"),
              2);
    EXPECT_NE(err.str().find("stood still"), std::string::npos) << err.str();
}

TEST_F(RunnerTest, TreeShowsTheWiringOfControls) {
    ASSERT_EQ(Run("scene SampleScene\ntree\n"), 0) << err.str();
    EXPECT_NE(out.str().find("Panels/pochanquerenjiemian [inactive]"), std::string::npos);
    EXPECT_NE(out.str().find("Panels/pochanquerenjiemian/Panel/Rescue Image Button ->GlobalController.pochanqueren"),
              std::string::npos);
}
}  // namespace
