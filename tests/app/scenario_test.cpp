// The scripts of tests/scenarios run through the headless runner and print what their .expected file holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/script_runner.h"
#include "engine/scene.h"
#include "support/files.h"
#include "support/game_fixture.h"

namespace {
// One test body takes the scripts in name order, giving each a new driver and no save folder from
// the script before. Exit code and whole output are checked with EXPECT, so one failing script
// does not stop the rest.
class ScenarioTest : public GameFixture {};

TEST_F(ScenarioTest, EveryScriptPrintsItsExpectedOutput) {
    const auto dir = std::filesystem::path(SOLODEV_TEST_DIR) / "scenarios";
    std::vector<std::filesystem::path> scripts;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".script") scripts.push_back(e.path());
    // directory_iterator promises no order; sorting keeps the run order the same on every machine.
    std::sort(scripts.begin(), scripts.end());
    // With no scripts the loop would check nothing and the test would pass.
    ASSERT_FALSE(scripts.empty());
    for (auto& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        SceneManager::Unload();
        std::filesystem::remove_all(dataDir / "Saves");
        std::ifstream in(script);
        std::ostringstream out, err;
        HeadlessDriver driver;
        EXPECT_EQ(RunScript(in, driver, out, err), 0) << err.str();
        auto expected = script;
        expected.replace_extension(".expected");
        EXPECT_EQ(out.str(), ReadFile(expected));
    }
}
}  // namespace
