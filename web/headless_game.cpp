// The game without a window, built for the web: the desktop's headless runner on Emscripten's in-memory file
// system, with the assets and the scenario scripts packaged beside the program as the page will package its
// files. Each script given plays on a new data folder, with the random seed, local clock and advertising of the
// desktop's test fixture, and must print what its .expected file beside it holds. Run with node:
//
//   node headless_game.js /scenarios/monthly_charge.script ...
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "app/game_boot.h"
#include "app/script_runner.h"
#include "engine/file_io.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/services/ad_script_mode.h"

namespace {
bool Play(const std::filesystem::path& script) {
    const std::string name = script.filename().string();
    std::string text, expected;
    constexpr std::uintmax_t kLimit = 1 << 20;
    if (!file_io::ReadRegularFile(script, text, kLimit).ok() ||
        !file_io::ReadRegularFile(std::filesystem::path(script).replace_extension(".expected"), expected, kLimit)
             .ok()) {
        std::cerr << name << ": the script or its .expected file cannot be read\n";
        return false;
    }
    std::error_code ec;
    std::filesystem::remove_all("/data", ec);
    BootOptions options;
    options.dataDir = "/data";
    options.assetsDir = "/assets";
    options.seed = 12345;
    options.echoLog = LogEcho::None;
    BootGame(options);
    LocalClock::SetSource([] { return LocalTime{14, 3, 27}; });
    SetAdScriptMode(AdScriptMode::Complete);
    SceneManager::Unload();
    Time::Reset();

    std::istringstream in(text);
    std::ostringstream out, err;
    HeadlessDriver driver;
    const int status = RunScript(in, driver, out, err);
    SceneManager::Unload();
    if (status != 0 || out.str() != expected) {
        std::cerr << name << ": the runner ended with " << status << "\n"
                  << err.str() << "--- printed:\n"
                  << out.str() << "--- expected:\n"
                  << expected;
        return false;
    }
    std::cout << name << ": as expected\n" << out.str();
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    bool ok = argc > 1;
    for (int i = 1; i < argc; ++i) ok = Play(argv[i]) && ok;
    return ok ? 0 : 1;
}
