// The game scene for a benchmark: booted headless with its own data folder (emptied first), one frame run.
#pragma once

#include <filesystem>

#include "app/game_boot.h"
#include "engine/scene.h"

inline void LoadGameScene(const std::filesystem::path& dataDir) {
    std::filesystem::remove_all(dataDir);
    BootOptions options;
    options.dataDir = dataDir;
    options.seed = 1;
    options.echoLog = LogEcho::None;
    BootGame(options);
    SceneManager::LoadScene("SampleScene");
    SceneManager::ApplyPendingLoad();
    SceneManager::Frame(1.0f / 60);
}
