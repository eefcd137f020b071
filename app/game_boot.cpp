/*
 * Readies the engine and the game's global state for the first scene, and finds the assets folder.
 * BootGame settles the data folder first, because the log and the preferences live in it, then the
 * assets folder, which the resource root and the settings file depend on. When the options name no
 * assets folder, it searches around the running program.
 */
#include "app/game_boot.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "game/core/game_options.h"
#include "game/core/language.h"
#include "game/core/save_slots.h"
#include "game/core/sound_settings.h"
#include "game/scenes.h"

// For /work/build/solodev this tries /work/build/assets, /work/assets and /work/share/solodev, in
// that order. A lookup error lands in ec and counts as not found, so the search goes on instead of
// throwing.
std::filesystem::path AssetsBeside(const std::filesystem::path& program) {
    const std::filesystem::path dir = program.parent_path();
    std::error_code ec;
    for (auto assets : {dir / "assets", dir.parent_path() / "assets", dir.parent_path() / "share" / "solodev"})
        if (std::filesystem::is_directory(assets / "Resources", ec)) return assets;
    return {};
}

std::filesystem::path DefaultAssetsDir() {
    std::error_code ec;
    // Linux keeps this link to the running executable, so the answer does not depend on the
    // working directory.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (auto assets = ec ? std::filesystem::path() : AssetsBeside(exe); !assets.empty()) return assets;
    return SOLODEV_SOURCE_ASSETS;
}

void BootGame(const BootOptions& options) {
    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    std::error_code ec;
    const std::filesystem::path data = Application::persistentDataPath();
    // An existing folder leaves ec clear although the call returns false, so ec is what decides
    // below.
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
    Debug::Log("assets: " + assets.string());
    Resources::SetRoot(assets);
    Settings::Load(assets / "settings.json");
    if (options.seed) Random::Seed(*options.seed);
    // An unset variable gives a null pointer, which std::string cannot be built from, so it
    // becomes empty text.
    const auto variable = [&](const char* name) {
        const char* value = options.systemLocale ? std::getenv(name) : nullptr;
        return std::string(value ? value : "");
    };
    LanguageController::SetSystemLocale(variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
    LanguageController::ChooseForThisRun(options.language);
    GameOptions::Current().debugTools = options.debugTools;
    SaveSlots::Choose(0);  // until the menu (or a script) chooses another
    RegisterScenes();
}

// With packs zh-CN and en, the code fr gives a message ending in "(the packs have: zh-CN, en)".
std::string CheckLanguageCode(const std::string& code) {
    std::string codes;
    for (const LanguageChoice& language : LanguageController::KnownLanguages()) {
        if (language.code == code) return {};
        codes += (codes.empty() ? "" : ", ") + language.code;
    }
    return "no language pack has the code \"" + code + "\" (the packs have: " + (codes.empty() ? "none" : codes) + ")";
}
