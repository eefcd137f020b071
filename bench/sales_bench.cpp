// Cost of selling a title in the running game scene: one sales step (as the clock runs it at hours 12 and 24)
// and the whole launch sequence of the price confirmation (rating, price factor, first-day sales, the first
// step, the archive copy and the save).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/scene.h"
#include "game/core/global_controller.h"
#include "game/development/pricing.h"
#include "game/sales/sales_model.h"
#include "game_scene.h"

namespace {
// The game scene with a finished title of rating 2.5 awaiting its price, as development leaves it.
class SalesScene {
public:
    SalesScene() { LoadGameScene(folder_); }
    ~SalesScene() {
        SceneManager::Unload();
        std::filesystem::remove_all(folder_);
    }
    PlayerData& Data() { return *GlobalController::Instance()->Data; }
    void FinishedTitle() {
        PlayerData& d = Data();
        d.MainTypeLevelNow = 1.5;
        d.MeishuPingfen = d.JuqingPingfen = d.JiqiaoPingfen = 1;
        d.YinyuePingfen = 0.5;
        d.AYouXiPingFen = 5;
        d.APlayerNum = 50000;
        d.PingTaiFeiYong = 0.15;
        d.CurrentTime = d.MaxTime;
        d.GameReDu = 3;
        d.GameZengjiaXiaoLiang = 1.2;
        d.Redukaiguan = true;
        d.ShiFouZhengZaiFaShou = false;
        d.HouXuZongMaiChuNum = 0;
        d.Money = 100000;
    }

private:
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "solodev_sales_bench";
};

void BM_SalesStep(benchmark::State& state) {
    SalesScene scene;
    scene.FinishedTitle();
    JinDuTiaoPanel::Instance()->TuoDongTiao->SetValue(30);
    JinDuTiaoPanel::Instance()->jiageshezhiWancheng();
    PlayerData& d = scene.Data();
    d.DateTime_Ri = 12;  // a midday step: it never counts a day down, so the sale never ends
    MoneyJiSuan& model = *MoneyJiSuan::Instance();
    for (auto _ : state) {
        model.ShengYuFenShu();
        benchmark::DoNotOptimize(d.Money);
    }
}
BENCHMARK(BM_SalesStep)->Unit(benchmark::kNanosecond);

// With the save at its end (the player's case) or without it (a release while another title is in
// development skips the save).
void BM_LaunchSequence(benchmark::State& state) {
    SalesScene scene;
    const bool saves = state.range(0) != 0;
    JinDuTiaoPanel& price = *JinDuTiaoPanel::Instance();
    price.TuoDongTiao->SetValue(30);
    for (auto _ : state) {
        state.PauseTiming();
        scene.FinishedTitle();
        scene.Data().DevelopingGames = !saves;
        state.ResumeTiming();
        price.jiageshezhiWancheng();
    }
}
BENCHMARK(BM_LaunchSequence)->Arg(1)->Arg(0)->ArgName("save")->Unit(benchmark::kMicrosecond);
}  // namespace
