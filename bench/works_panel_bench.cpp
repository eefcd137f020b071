// The works panel of a long game, with `range(0)` archived titles (a long game archives thousands): opening it (the
// list built and the first frame drawn) and scrolling it a step (one frame), in the offscreen window, where each of
// those frames is drawn and presented, and headless, where only the game's own work is left.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/window/front_end.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/widgets.h"
#include "game/core/global_controller.h"
#include "game/core/player_data.h"
#include "game/sales/works.h"
#include "game_scene.h"

namespace {
const std::filesystem::path kData = std::filesystem::temp_directory_path() / "solodev_works_bench";

void Archive(int titles) {
    PlayerData& d = *GlobalController::Instance()->Data;
    for (int i = 1; i <= titles; ++i)
        d.mInfoList.push_back(
            {i, "作品" + std::to_string(i), 7.5, "竞速", "滑雪", "SuCai3/竞速", 12345.0 * i, "银牌", 100 + i});
    d.GamesaveNum = titles;
}

// Runs `body(frontEnd, list view)` in an offscreen window over the game scene with `titles` archived.
template <class Body>
void InWindow(benchmark::State& state, Body&& body) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    LoadGameScene(kData);
    Archive(static_cast<int>(state.range(0)));
    {
        FrontEnd frontEnd;
        std::string error;
        if (!frontEnd.Init(&error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        Time::paused = true;
        for (int i = 0; i < 30; ++i) frontEnd.RunFrame(1.0f / 60);
        body(frontEnd);
        Time::paused = false;
        SceneManager::Unload();
    }
    std::filesystem::remove_all(kData);
}

// Runs `body()` headless over the game scene with `titles` archived.
template <class Body>
void Headless(benchmark::State& state, Body&& body) {
    LoadGameScene(kData);
    Archive(static_cast<int>(state.range(0)));
    Time::paused = true;
    body();
    Time::paused = false;
    SceneManager::Unload();
    std::filesystem::remove_all(kData);
}

// A frame: in the window, after a display interval has passed since the last one, so that it is presented.
void Frame(benchmark::State& state, FrontEnd* frontEnd) {
    if (!frontEnd) return SceneManager::Frame(1.0f / 60);
    state.PauseTiming();
    SDL_Delay(20);
    state.ResumeTiming();
    frontEnd->RunFrame(1.0f / 60);
}

void OpenWorksPanel(benchmark::State& state, FrontEnd* frontEnd) {
    auto* works = WorksOpenClose::Instance();
    for (auto _ : state) {
        works->OpenWorksPanelShow();
        Frame(state, frontEnd);
        state.PauseTiming();
        works->CloseWorksPanelShow();
        Time::paused = true;
        if (frontEnd) frontEnd->RunFrame(1.0f / 60);
        state.ResumeTiming();
    }
}

// A step of the wheel through the open list, down to the end and up again.
void ScrollWorksPanel(benchmark::State& state, FrontEnd* frontEnd) {
    WorksOpenClose::Instance()->OpenWorksPanelShow();
    if (frontEnd) frontEnd->RunFrame(1.0f / 60);
    auto* view = SceneManager::Active()->root()->FindDeep("WorksList")->GetComponent<ScrollView>();
    float step = 72;
    for (auto _ : state) {
        if (view->scrollY() + step > view->MaxScroll() || view->scrollY() + step < 0) step = -step;
        view->ScrollBy(step);
        Frame(state, frontEnd);
    }
}

void BM_OpenWorksPanel(benchmark::State& state) {
    InWindow(state, [&](FrontEnd& frontEnd) { OpenWorksPanel(state, &frontEnd); });
}
void BM_ScrollWorksPanel(benchmark::State& state) {
    InWindow(state, [&](FrontEnd& frontEnd) { ScrollWorksPanel(state, &frontEnd); });
}
void BM_OpenWorksPanelHeadless(benchmark::State& state) {
    Headless(state, [&] { OpenWorksPanel(state, nullptr); });
}
void BM_ScrollWorksPanelHeadless(benchmark::State& state) {
    Headless(state, [&] { ScrollWorksPanel(state, nullptr); });
}
BENCHMARK(BM_OpenWorksPanel)->Arg(10)->Arg(1000)->Arg(10000)->ArgName("titles")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollWorksPanel)->Arg(10)->Arg(1000)->Arg(10000)->ArgName("titles")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWorksPanelHeadless)->Arg(10)->Arg(10000)->ArgName("titles")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollWorksPanelHeadless)->Arg(10)->Arg(10000)->ArgName("titles")->Unit(benchmark::kMicrosecond);
}  // namespace
