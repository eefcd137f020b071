// The road of one title driven by the headless runner, as automation drives it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/script_runner.h"
#include "support/game_fixture.h"

namespace {
// Feeds a script file to the headless driver and compares everything it prints with one expected
// text.
class ScenarioTest : public GameFixture {};

TEST_F(ScenarioTest, DevelopARolePlayingTitleAndRestartDuringItsRun) {
    std::ifstream script(std::filesystem::path(SOLODEV_TEST_DIR) / "development" / "scenarios" / "develop_title.txt");
    ASSERT_TRUE(script) << "scenario script missing";
    std::stringstream full;
    // The scene line is put in front here, so the script file itself need not load a scene.
    full << "scene SampleScene\n" << script.rdbuf();
    HeadlessDriver driver;
    std::ostringstream out, err;
    ASSERT_EQ(RunScript(full, driver, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "true\n4\n\"完美\"\n0.5\n0.5\n0.5\n0.5\ntrue\ntrue\n剑之旅\n角色扮演\n剑仙传奇\ntrue\n");
}
}  // namespace
