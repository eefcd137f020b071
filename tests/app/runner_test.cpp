// The headless runner's commands, as scripts use them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/command_line.h"
#include "app/script_runner.h"
#include "engine/file_io.h"
#include "engine/platform.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "support/game_fixture.h"

namespace {
// Runs script text through the real runner and keeps what it wrote, so a test can check the exit
// code, the output and the messages separately.
class RunnerTest : public GameFixture {
protected:
    // Both streams are emptied first, so checks see the latest run only. The driver is new each
    // time, but a loaded scene outlives the call, which is why some tests unload it between runs.
    // The result is the script's exit code: 0 for success, 1 when a save failed but the script
    // went on, 2 when a command stopped it.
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
    // A field prints as a value, with ".0" on the number and quotes around the string, while text
    // prints just what the screen shows: 155000 / 10000 gives 15.5万. The comment line in the
    // script prints nothing.
    EXPECT_EQ(out.str(), "100000.0\n15.5万\n\"Dovatin\"\nfalse\n");
}

TEST_F(RunnerTest, StopsWithACodeAndAMessageOnTheFirstBadCommand) {
    // Each script fails at one command, and the message needs only to contain the given part. For
    // numbers, nan and inf are refused as not being numbers, while 1e30, -3 and 1.5 are read and
    // then refused by the command's own range or whole-number rule.
    const struct {
        std::string script;
        const char* message;
    } cases[] = {
        {"scene SampleScene\nclick NoSuchThing\nprint Money\n",
         "line 2: click NoSuchThing: no object named NoSuchThing"},
        {"scene Nowhere\n", "no scene named Nowhere"},
        {"print Money\n", "the game scene is not loaded"},
        {"scene SampleScene\nset NoField 1\n", "NoField"},
        {"scene SampleScene\nfly\n", "unknown command fly"},
        {"scene SampleScene\nwait soon\n", "wait must be a number"},
        {"scene SampleScene\nwait nan\n", "wait must be a number"},
        {"scene SampleScene\nwait -1\n", "wait must be from 0"},
        {"scene SampleScene\nwait 1e30\n", "wait must be from 0"},
        {"scene SampleScene\nticks nan\n", "ticks must be a number"},
        {"scene SampleScene\nticks inf\n", "ticks must be a number"},
        {"scene SampleScene\nticks 1e30\n", "ticks must be a whole number"},
        {"scene SampleScene\nticks -3\n", "ticks must be a whole number"},
        {"scene SampleScene\nticks 1.5\n", "ticks must be a whole number"},
        {"scene SampleScene\nslider AnySlider 1e300\n", "slider value \"1e300\" is out of range"},
        {"scene SampleScene\nset Money " + std::string(100000, '[') + std::string(100000, ']') + "\n",
         "Money: expected a number, found array [[[["},
        {"scene SampleScene\nset Money 1e400\n", "is not a valid value"},
        {"slot 3\nscene SampleScene\nprint Money\n", "slot must be a whole number from 0 to 2, not \"3\""},
        {"slot one\nscene SampleScene\nprint Money\n", "slot must be a number"},
    };
    for (const auto& c : cases) {
        // Without this the scene of the case before would still be loaded, and the script that
        // prints Money without a scene would not fail.
        SceneManager::Unload();
        EXPECT_EQ(Run(c.script), 2) << c.script;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "") << c.script;  // nothing after the failing line ran
        // Bounds the message even for the case whose value is 200000 brackets long: the runner
        // must quote only the start of it.
        EXPECT_LT(err.str().size(), 400u) << err.str().substr(0, 400);
    }
}

// `slot N` chooses the save slot of the next visit to the game, as the menu's chooser does; without it, the first.
TEST_F(RunnerTest, SlotChoosesTheSaveOfTheNextVisit) {
    // Slot 0 is left with 111 and slot 2 then starts as a new game, so it prints 100000.0 rather
    // than 111. Going back to slot 0 prints 111.0, which shows that quit saved it and that the 222
    // of slot 2 did not reach it.
    ASSERT_EQ(Run("scene SampleScene\nset Money 111\nquit\nslot 2\nscene SampleScene\nprint Money\nset Money 222\n"
                  "quit\nslot 0\nscene SampleScene\nprint Money\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "100000.0\n111.0\n");
    EXPECT_NE(ReadSave(2).find("\"Money\": 222.0"), std::string::npos);
    // Slot 1 was never chosen, so visiting its neighbours must not create a file for it.
    EXPECT_FALSE(std::filesystem::exists(SavePath(1)));
}

// A save that fails is told on stderr at the line that caused it; the script goes on and exits 1.
TEST_F(RunnerTest, AFailedSaveIsReportedAndFailsTheScript) {
    // A folder standing where the temporary file belongs makes the save fail. The folder inside it
    // keeps it from being empty, so a plain remove cannot clear it out of the way.
    const auto obstacle = file_io::TempFileFor(SavePath()).string();
    std::filesystem::create_directories(std::filesystem::path(obstacle) / "blocked");
    EXPECT_EQ(Run("scene SampleScene\nprint Money\n"), 1);
    EXPECT_EQ(out.str(), "100000.0\n");
    EXPECT_NE(err.str().find("line 1: scene SampleScene: the game could not be saved: could not create"),
              std::string::npos)
        << err.str();

    // With the obstacle gone the same scene saves on quit, so the earlier failure does not stick
    // to later runs.
    std::filesystem::remove_all(obstacle);
    EXPECT_EQ(Run("quit\n"), 0) << err.str();
    EXPECT_EQ(err.str(), "");
}

// A broken or missing assets folder found while a script loads the game scene fails the script with the
// fatal message, and the player's save is left exactly as it was.
TEST_F(RunnerTest, AFatalStartUpErrorFailsTheScriptAndLeavesTheSave) {
    namespace fs = std::filesystem;
    // The resource root is shared by the whole process, so it is remembered here and put back at
    // the end for the tests that follow.
    const fs::path original = Resources::Root();
    const fs::path assets = dataDir / "assets";
    const std::string save = "{\"Name\": \"老玩家\", \"Money\": 555}";
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing assets" : "no genres");
        fs::remove_all(assets);
        if (!missing) {
            // The first round uses a full copy of the assets with only the TypeMatching files
            // removed; the second has no assets folder at all.
            fs::copy(original, assets, fs::copy_options::recursive);
            for (auto& f : fs::directory_iterator(assets / "Resources" / "TypeMatching")) fs::remove(f.path());
        }
        Resources::SetRoot(assets);
        // Resources already read from the former root would otherwise be served from the cache and
        // hide the broken folder.
        Resources::ClearCache();
        WriteSave(save);
        EXPECT_EQ(Run("scene SampleScene\nprint Money\n"), 2);
        EXPECT_NE(err.str().find("line 1: scene SampleScene: Resources/"), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("holds no"), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
        // The save is compared as text, so even rewriting the same record in the game's own layout
        // would fail here. The missing .bak shows that no backup was made either.
        EXPECT_EQ(ReadSave(), save);
        EXPECT_FALSE(fs::exists(SavePath().string() + ".bak"));
        SceneManager::Unload();
        Application::ResetQuit();
    }
    Resources::SetRoot(original);
    Resources::ClearCache();
}

TEST_F(RunnerTest, TicksFailWhenTheClockStandsStill) {
    // The end prompt of a bankruptcy stops the clock: waiting for hours must fail rather than hang.
    ASSERT_EQ(Run("scene SampleScene\nset Money -1\nset pochanshengyutianshu 1\nset GameSudu 0.1\nticks 30\nticks 5\n"),
              2);
    // Money below zero with one day left brings the bankruptcy within the script. Either ticks
    // command may be the one that fails, as only the exit code and the wording are checked.
    EXPECT_NE(err.str().find("stood still"), std::string::npos) << err.str();
}

TEST_F(RunnerTest, TreeShowsTheWiringOfControls) {
    ASSERT_EQ(Run("scene SampleScene\ntree\n"), 0) << err.str();
    EXPECT_NE(out.str().find("Panels/pochanquerenjiemian [inactive]"), std::string::npos);
    // The tree lists inactive objects too, and after "->" it names the controller and handler that
    // a button calls.
    EXPECT_NE(out.str().find("Panels/pochanquerenjiemian/Panel/Rescue Image Button ->GlobalController.pochanqueren"),
              std::string::npos);
}
}  // namespace

namespace {
// `lang CODE` plays the next scene in that language, as --lang does for the first; a code no pack has is refused.
TEST_F(RunnerTest, LangChoosesTheLanguageOfTheNextScene) {
    ASSERT_EQ(Run("lang en\ntext TopBar/Money/Caption\nscene SampleScene\ntext TopBar/Money/Caption\nset Money 155000\n"
                  "text TopBar/Money/MoneyText\nlang zh-CN\nscene SampleScene\ntext TopBar/Money/Caption\n"),
              2);  // before any scene there is no text to print
    EXPECT_NE(err.str().find("line 2: text TopBar/Money/Caption: no scene is loaded"), std::string::npos) << err.str();
    ASSERT_EQ(Run("lang en\nscene SampleScene\ntext TopBar/Money/Caption\nset Money 155000\n"
                  "text TopBar/Money/MoneyText\nlang zh-CN\nscene SampleScene\ntext TopBar/Money/Caption\n"),
              0)
        << err.str();
    // The language takes hold with the scene loaded after it, so the same caption reads
    // differently in the two visits. English also shortens by thousands: 155000 becomes 155K,
    // where Chinese shows 15.5万.
    EXPECT_EQ(out.str(), "Money\n155K\n资金\n");

    EXPECT_EQ(Run("lang fr\nscene SampleScene\n"), 2);
    EXPECT_NE(err.str().find("line 1: lang fr: no language pack has the code \"fr\" (the packs have: en, zh-CN)"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(Run("lang\n"), 2);
    EXPECT_NE(err.str().find("no language pack has the code \"\""), std::string::npos) << err.str();
}

// The parser reports a missing value in the error field of its result, so a caller has to look
// there before using the other options.
TEST(CommandLineTest, LangTakesACode) {
    EXPECT_EQ(ParseCommandLine({"--lang", "en", "--scene", "SampleScene"}).language, "en");
    EXPECT_EQ(ParseCommandLine({"--lang"}).error, "--lang needs a value");
    EXPECT_NE(UsageText().find("--lang CODE"), std::string::npos);
}
}  // namespace
