// Cost of saving and loading a long-running game: a record with 1000 archived titles.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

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

// The text of a record with `titles` archived titles read back: as the game reads it (threads:0, a long archive on
// as many threads as the machine has cores, at most eight) and on one thread.
void BM_ReadSaveText(benchmark::State& state) {
    const std::string text = WriteSaveText(RecordWithArchive(static_cast<int>(state.range(0))));
    ArchiveReading how;
    if (state.range(1) == 1) how.threads = 1;
    for (auto _ : state) {
        PlayerData data;
        ReadReport report = ReadSaveText(text, data, how);
        benchmark::DoNotOptimize(report);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSaveText)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->ArgNames({"titles", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The floors of the reader, over the same text: the JSON library's parse into its own tree (what the reader does
// before it takes each field), and its check of the text alone (no tree made), on one thread.
void BM_BareParse(benchmark::State& state) {
    const std::string text = WriteSaveText(RecordWithArchive(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BareParse)->Arg(1000)->Arg(10000)->ArgName("titles")->Unit(benchmark::kMicrosecond);

void BM_BareCheck(benchmark::State& state) {
    const std::string text = WriteSaveText(RecordWithArchive(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::accept(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BareCheck)->Arg(1000)->Arg(10000)->ArgName("titles")->Unit(benchmark::kMicrosecond);

// The whole save as the game does it: text (with the cache of the archive's entries the game keeps between
// saves), temporary file, fsync, backup link, replace, folder fsync.
void BM_SaveToDisk(benchmark::State& state) {
    const PlayerData data = RecordWithArchive(1000);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "solodev_save_bench";
    const std::filesystem::path file = folder / "PlayerData.save";
    SaveTextCache cache;
    for (auto _ : state) {
        const SaveWriteResult result = WriteSaveFileAtomic(file, WriteSaveText(data, &cache));
        if (!result.ok) state.SkipWithError(result.error.c_str());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMillisecond);

// The least any safe save costs, for comparison: the same bytes written to a new file, flushed, renamed over the
// old one, and the folder flushed, in the same folder.
void BM_BareWrite(benchmark::State& state) {
    const std::string text = WriteSaveText(RecordWithArchive(1000));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "solodev_save_bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "Bare.save", temp = folder / "Bare.save.tmp";
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool ok = fd >= 0 && dir >= 0 &&
                        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                        ::fsync(fd) == 0 && ::rename(temp.c_str(), file.c_str()) == 0 && ::fsync(dir) == 0;
        if (fd >= 0) ::close(fd);
        if (dir >= 0) ::close(dir);
        if (!ok) state.SkipWithError("the bare write failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BareWrite)->Unit(benchmark::kMillisecond);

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
