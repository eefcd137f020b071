// Cost of one frame of the game scene: headless (the engine's frame steps alone), and in the offscreen window,
// where the front end builds the picture (its draw lists) and presents it only when it changed. The window's
// frames are built with the message log empty and full (200 lines), with nothing changing: what an idle game
// costs its player per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/window/front_end.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/message_log.h"
#include "game_scene.h"

namespace {
const std::filesystem::path kData = std::filesystem::temp_directory_path() / "solodev_frame_bench";

void BM_HeadlessFrame(benchmark::State& state) {
    LoadGameScene(kData);
    for (int i = 0; i < 600; ++i) SceneManager::Frame(1.0f / 60);  // past the start-up messages and fades
    for (auto _ : state) SceneManager::Frame(1.0f / 60);
    SceneManager::Unload();
    std::filesystem::remove_all(kData);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kNanosecond);

// The window's frame with the clock paused (nothing on screen changes), the log holding `range(0)` lines.
void BM_DrawnFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    LoadGameScene(kData);
    {
        FrontEnd frontEnd;
        std::string error;
        if (!frontEnd.Init(&error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (int i = 0; i < state.range(0); ++i) MSGcontroller::Instance()->AddMsg("第" + std::to_string(i) + "条消息");
        Time::paused = true;
        for (int i = 0; i < 30; ++i) frontEnd.RunFrame(1.0f / 60);
        for (auto _ : state) frontEnd.RunFrame(1.0f / 60);
        state.counters["presented"] = static_cast<double>(frontEnd.presentedFrames());
        Time::paused = false;
        SceneManager::Unload();
    }
    std::filesystem::remove_all(kData);
}
BENCHMARK(BM_DrawnFrame)->Arg(0)->Arg(200)->ArgName("log")->Unit(benchmark::kMicrosecond);
}  // namespace
