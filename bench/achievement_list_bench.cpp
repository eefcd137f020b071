// Cost of the hourly play-time test in the running game scene. With the achievement list bound, every test
// rebuilds the list's cells, so at the fastest speed (ten in-game hours a second) this runs ten times a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/platform.h"
#include "engine/scene.h"
#include "game/progress/achievement_list.h"
#include "game/progress/statistics.h"
#include "game_scene.h"

namespace {
// One hour played, then a frame that frees the cells of the list made before it.
void BM_HourWithTheListBound(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "solodev_bench_achievements";
    LoadGameScene(dataDir);
    auto* stats = StatisticController::Instance();
    if (state.range(0) == 0) stats->Sync = nullptr;
    for (auto _ : state) {
        stats->UpdateTime();
        SceneManager::Frame(0);
    }
    state.counters["goals"] = static_cast<double>(stats->AchievementDictionary.size());
    SceneManager::Unload();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_HourWithTheListBound)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace
