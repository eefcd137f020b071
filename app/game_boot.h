// What the game, the headless runner and the tests do before the first scene: data folder, log file, assets,
// settings, random seed, scene registration.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/log.h"

struct BootOptions {
    std::filesystem::path dataDir;    // empty: the platform's persistent data folder
    std::filesystem::path assetsDir;  // empty: next to the executable, else the source tree's assets
    std::optional<uint64_t> seed;
    bool debugTools = false;
    LogEcho echoLog = LogEcho::Errors;  // which debug-log lines also go to stderr
    std::string language;               // this run's language (--lang); empty: the remembered or the system's
    bool systemLocale = false;          // the locale variables may choose the language (the game; not the tests)
};

// The assets folder of a program at `program`: "assets" beside it or one folder up (a build folder), else
// "../share/solodev" (the installed game: /usr/games/solodev reads /usr/share/solodev); empty when none has a
// Resources folder.
std::filesystem::path AssetsBeside(const std::filesystem::path& program);
// The assets folder used when none is given: the running program's, else the source tree's.
std::filesystem::path DefaultAssetsDir();
void BootGame(const BootOptions& options);
// Empty when the packs have a language of that code, else why not (naming the codes they have).
std::string CheckLanguageCode(const std::string& code);
