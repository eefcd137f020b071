// Cost of saving and loading a long-running game: a record with 1000 archived titles.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "game/core/save_file.h"
#include "game/core/save_format.h"

namespace {

PlayerData RecordWithArchive(int titles) {
    PlayerData data("Dovatin");
    for (const char* key : {"Item_Cosplay_Index", "Item_Shooting_Index", "Item_Action_Index", "Item_LeisureTime_Index",
                            "Item_Speed_Index"})
        (*data.MainTypeInformation)[key] = 7;
    for (int i = 1; i <= titles; ++i)
        data.mInfoList.push_back({i, "第" + std::to_string(i) + "号作品", 7.25 + i % 3 * 0.1, "角色扮演", "奇幻",
                                  "Image/MainType/Item_Cosplay_Index", 123456.78 * i, "银牌", 1000LL * i});
    data.GamesaveNum = titles;
    return data;
}

void BM_WriteSaveText(benchmark::State& state) {
    const PlayerData data = RecordWithArchive(1000);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = WriteSaveText(data);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteSaveText)->Unit(benchmark::kMicrosecond);

void BM_ReadSaveText(benchmark::State& state) {
    const std::string text = WriteSaveText(RecordWithArchive(1000));
    for (auto _ : state) {
        PlayerData data;
        ReadReport report = ReadSaveText(text, data);
        benchmark::DoNotOptimize(report);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSaveText)->Unit(benchmark::kMicrosecond);

// The whole save as the game does it: text, temporary file, fsync, backup rename, replace, folder fsync.
void BM_SaveToDisk(benchmark::State& state) {
    const PlayerData data = RecordWithArchive(1000);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "solodev_save_bench";
    const std::filesystem::path file = folder / "PlayerData.save";
    for (auto _ : state) {
        const SaveWriteResult result = WriteSaveFileAtomic(file, WriteSaveText(data));
        if (!result.ok) state.SkipWithError(result.error.c_str());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMillisecond);

void BM_LoadFromDisk(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "solodev_load_bench";
    const std::filesystem::path file = folder / "PlayerData.save";
    if (!WriteSaveFileAtomic(file, WriteSaveText(RecordWithArchive(1000))).ok) state.SkipWithError("setup failed");
    for (auto _ : state) {
        SaveLoadResult result = ReadSaveFile(file);
        benchmark::DoNotOptimize(result);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
