#include "app/game_boot.h"

#include <unistd.h>

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "game/core/game_options.h"
#include "game/core/save_slots.h"
#include "game/core/scenes.h"
#include "game/core/sound_settings.h"

std::filesystem::path DefaultAssetsDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (auto dir : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"})
            if (std::filesystem::is_directory(dir / "Resources", ec)) return dir;
    }
    return SOLODEV_SOURCE_ASSETS;
}

void BootGame(const BootOptions& options) {
    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    std::error_code ec;
    const std::filesystem::path data = Application::persistentDataPath();
    std::filesystem::create_directories(data, ec);
    Debug::SetEcho(options.echoLog);
    Debug::SetLogFile(ec ? "" : (data / "solodev.log").string());
    if (ec) Debug::LogWarning("cannot create the data folder " + data.string() + ": " + ec.message());
    Preferences::Load(data / "preferences.json");
    SoundSettings::Load();

    const auto assets = options.assetsDir.empty() ? DefaultAssetsDir() : options.assetsDir;
    if (!std::filesystem::is_directory(assets / "Resources", ec))
        Application::ReportFatal("The assets folder " + assets.string() +
                                 " has no Resources folder: the game cannot start without it (--assets DIR).");
    Resources::SetRoot(assets);
    Settings::Load(assets / "settings.json");
    if (options.seed) Random::Seed(*options.seed);
    GameOptions::Current().debugTools = options.debugTools;
    SaveSlots::Choose(0);  // until the menu (or a script) chooses another
    RegisterScenes();
}
