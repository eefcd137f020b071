// Cost of one message-log entry early in a visit and after a long session at the fastest speed.
// The log keeps its latest entries only, so the two should cost about the same.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/platform.h"
#include "engine/widgets.h"
#include "game/core/message_log.h"

namespace {
constexpr int kBatch = 10;  // entries timed per iteration, starting from the state being measured

std::string Hourly(int i) { return "今天是第：" + std::to_string(i % 30 + 1) + "天"; }

// A log shown in a widget, after `before` messages like the clock's hourly one.
void BM_AddMsgAfter(benchmark::State& state) {
    LocalClock::SetSource([] { return LocalTime{14, 3, 27}; });
    const int before = static_cast<int>(state.range(0));
    MSGcontroller filled;
    Text shown;
    filled.MsgText = &shown;
    for (int i = 0; i < before - 1; ++i) filled.AddMsg(Hourly(i));
    const std::string content = "今天是第：17天";
    const std::string filledText = shown.text;

    for (auto _ : state) {
        // Every batch starts from the same state (not timed): a copy of the log, which then takes its last
        // message before the batch, so that its texts have room to grow as a log's in play have.
        MSGcontroller log = filled;
        shown.text = filledText;
        log.MsgText = &shown;
        log.AddMsg(Hourly(before - 1));
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(log.AddMsg(content));
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count() / kBatch);
    }
    state.counters["text_bytes"] = static_cast<double>(shown.text.size());
    LocalClock::SetSource({});
}
// A fixed number of batches: each costs far more to set up than to time.
BENCHMARK(BM_AddMsgAfter)
    ->Arg(10)
    ->Arg(200)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(20000)
    ->Unit(benchmark::kNanosecond);
}  // namespace
