// `make bench`: runs every benchmark and measurement of the game and prints one table of the figures, each with
// the goal it is held to. Window figures come from the game run as a player runs it (offscreen window, present
// probe preloaded), headless ones from the script runner, the rest from the Google Benchmark programs, and the
// figures that must compare across a noisy machine also as instruction counts (valgrind's callgrind, when the
// machine has valgrind).
//
//   bench_table --game build/solodev --probe build/bench/libpresent_probe.so --bare-window build/bench/bare_window
//               --benchmarks build/bench [--soak build/tests/app_tests] [--quick] [--only archive,sale]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_process.h"

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Options {
    std::string game, probe, bareWindow, soak;
    fs::path benchmarks;
    bool quick = false;  // shorter window runs (a check of the tool, not figures to report)
    std::string only;    // comma-separated sections to run (all when empty): idle, first-frame, archive, sale, ...
    bool Runs(const std::string& section) const {
        return only.empty() || ("," + only + ",").find("," + section + ",") != std::string::npos;
    }
};

struct Row {
    std::string figure, goal, value;
};
std::vector<Row> rows;
double gameScenePeakMb = 0, bareWindowPeakMb = 0;  // for the game's own share of the memory

std::string Fixed(double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

void Add(const std::string& figure, const std::string& goal, const std::string& value) {
    rows.push_back({figure, goal, value});
    std::cerr << "  " << figure << ": " << value << '\n';  // progress while the table is made
}

// ---------------------------------------------------------------- the window

// What a running window did over `seconds` from now: its CPU (% of one core) and frames presented a second.
struct Stretch {
    double cpuPercent = 0, presentsPerSecond = 0;
    ProcessSample end;
};
Stretch Watch(const GameProcess& game, double seconds) {
    const double from = MonotonicSeconds();
    const ProcessSample start = game.Sample();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double to = MonotonicSeconds();
    Stretch s;
    s.end = game.Sample();
    int presents = 0;
    for (double t : game.Presents()) presents += t >= from && t < to;
    s.cpuPercent = 100 * (s.end.cpuSeconds - start.cpuSeconds) / (to - from);
    s.presentsPerSecond = presents / (to - from);
    return s;
}

// The game left alone in its window: frames presented and CPU used over `seconds` after it settled, and its
// memory then and `later` seconds on.
void IdleWindow(const Options& o, const std::string& scene, const std::string& name, double seconds, double later) {
    GameProcess game(o.game, {"--scene", scene}, o.probe);
    if (!game.WaitForFirstPresent(30)) {
        Add("idle " + name + " window", "", "did not start");
        return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));  // start-up messages and fades
    const Stretch idle = Watch(game, seconds);
    const ProcessSample& end = idle.end;
    Add("idle " + name + " window: frames presented a second (" + Fixed(seconds, 0) + " s)", "<= 61",
        Fixed(idle.presentsPerSecond, 1));
    Add("idle " + name + " window: CPU, % of one core (" + Fixed(seconds, 0) + " s)", "<= 10",
        Fixed(idle.cpuPercent, 1));
    if (later > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(later));
        const ProcessSample last = game.Sample();
        Add("idle " + name + " window: memory after " + Fixed(2 + seconds, 0) + " s / " +
                Fixed(2 + seconds + later, 0) + " s, MB",
            "flat", Fixed(end.rssMb, 0) + " / " + Fixed(last.rssMb, 0));
        Add("drawn " + name + " scene: peak memory, MB", "<= 100", Fixed(last.peakMb, 0));
        if (name == "game") gameScenePeakMb = last.peakMb;
    } else {
        Add("drawn " + name + " scene: peak memory, MB", "<= 100", Fixed(end.peakMb, 0));
    }
    game.Stop();
}

// The game left alone in its window beside an SDL window that only waits for events, both sampled over the same
// `seconds`: the idle game's CPU against the least a window costs.
void IdleBesideBareWindow(const Options& o, double seconds) {
    if (o.bareWindow.empty()) return;
    GameProcess game(o.game, {"--scene", "SampleScene"}, o.probe);
    GameProcess bare(o.bareWindow, {"--idle"}, "");
    if (!game.WaitForFirstPresent(30)) return Add("idle game window beside a bare window", "", "did not start");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double from = MonotonicSeconds();
    const ProcessSample gameStart = game.Sample(), bareStart = bare.Sample();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double wall = MonotonicSeconds() - from;
    const double gameCpu = 100 * (game.Sample().cpuSeconds - gameStart.cpuSeconds) / wall;
    const double bareCpu = 100 * (bare.Sample().cpuSeconds - bareStart.cpuSeconds) / wall;
    const std::string span = " (" + Fixed(seconds, 0) + " s side by side)";
    Add("idle game window: CPU, % of one core" + span, "<= 1", Fixed(gameCpu, 2));
    Add("bare SDL window waiting for events: CPU, % of one core" + span, "", Fixed(bareCpu, 2));
    Add("idle game window less the bare window, points of a core", "<= 0.5", Fixed(gameCpu - bareCpu, 2));
    game.Stop();
    bare.Stop();
}

// Process start to the first frame on screen, the median of `runs` (0 when none started); `extra` arguments follow the
// scene's.
double FirstFrameMs(const Options& o, const std::string& scene, int runs, const std::vector<std::string>& extra) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        std::vector<std::string> args{"--scene", scene};
        args.insert(args.end(), extra.begin(), extra.end());
        GameProcess game(o.game, args, o.probe);
        if (!game.WaitForFirstPresent(30)) continue;
        const auto presents = game.Presents();
        if (!presents.empty()) times.push_back(presents.front() - game.startedAt());
        game.Stop();
    }
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2] * 1000;
}

void FirstFrame(const Options& o, const std::string& scene, const std::string& name, int runs) {
    const double ms = FirstFrameMs(o, scene, runs, {});
    Add("first frame of the " + name + " from process start, ms (median of " + std::to_string(runs) + ")", "<= 120",
        ms > 0 ? Fixed(ms, 0) : "did not start");
}

fs::path WriteScript(const std::string& name, const std::string& text);

// A data folder made by playing `script` headless (it ends with `quit`, which saves), for a window run to start from.
fs::path PreparedData(const Options& o, const std::string& name, const std::string& script) {
    const fs::path data = fs::temp_directory_path() / ("solodev_bench_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(data);
    const fs::path file = WriteScript(name, script);
    Output(o.game + " --headless --seed 1 --data-dir " + data.string() + " --script " + file.string() +
           " >/dev/null 2>&1");
    fs::remove(file);
    return data;
}

// The save of a long career: 10000 archived titles (a save of about 3 MB).
std::string TenThousandTitles() {
    std::string list = "[";
    for (int i = 1; i <= 10000; ++i)
        list += (i > 1 ? "," : "") + std::string("{\"saveNum\":") + std::to_string(i) + ",\"GameName\":\"作品" +
                std::to_string(i) +
                "\",\"GamePingFen\":7.5,\"MainType\":\"竞速\",\"SecondType\":\"滑雪\",\"Icon\":\"SuCai3/"
                "竞速\",\"GetMoney\":" +
                std::to_string(12345 * i) + ",\"GetJiangXiang\":\"银牌\",\"GetFans\":" + std::to_string(100 + i) + "}";
    return "scene SampleScene\nset mInfoList " + list + "]\nset GamesaveNum 10000\nquit\n";
}

// The first frame of the game scene over a save of 10000 titles against one of a new game, side by side.
void FirstFrameOfABigArchive(const Options& o, int runs) {
    const fs::path big = PreparedData(o, "big_archive", TenThousandTitles());
    const fs::path none = PreparedData(o, "no_archive", "scene SampleScene\nquit\n");
    const double withTitles = FirstFrameMs(o, "SampleScene", runs, {"--data-dir", big.string()});
    const double without = FirstFrameMs(o, "SampleScene", runs, {"--data-dir", none.string()});
    Add("first frame of the game scene, save of 10000 titles, ms (median of " + std::to_string(runs) + ")", "",
        Fixed(withTitles, 0));
    Add("first frame of the game scene, save of no titles, ms", "", Fixed(without, 0));
    Add("first frame, 10000 titles / no titles", "<= 1.3", without > 0 ? Fixed(withTitles / without, 2) : "-");
    fs::remove_all(big);
    fs::remove_all(none);
}

// A title on sale at the top speed (x4) in the window as a player leaves it: the CPU and the presents a second over
// `seconds`, from a save made headless in the middle of the sale.
void SaleAtTopSpeed(const Options& o, double seconds) {
    const fs::path data = PreparedData(o, "sale", R"(scene SampleScene
ad complete
click GameStartButton
toggle Pingtai_A on
click Xiayibu
type GameName 剑之旅
press JiNengFenPei.meishuPlus
press JiNengFenPei.meishuPlus
press JiNengFenPei.juqingPlus
press JiNengFenPei.juqingPlus
press JiNengFenPei.juqingPlus
press JiNengFenPei.JiQiaoPlus
press JiNengFenPei.JiQiaoPlus
press JiNengFenPei.yinyuePlus
press JiNengFenPei.yinyuePlus
press YanFaButton.CloseGameStartPanel
click xuexi
wait 40
toggle toggles_zhubo on
press GameTuiGuang.WanchengButton
slider TuoDongTiao 30
press JinDuTiaoPanel.jiageshezhiWancheng
set YongJiuJieSuo_SuDu true
set Gamesudu_level 4
set Gamesudu_level_Show 4
set GameSudu 0.1
quit
)");
    GameProcess game(o.game, {"--scene", "SampleScene", "--data-dir", data.string()}, o.probe);
    if (!game.WaitForFirstPresent(30)) return Add("a sale at x4 in the window", "", "did not start");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const Stretch sale = Watch(game, seconds);
    Add("a sale at x4 in the window: CPU, % of one core (" + Fixed(seconds, 0) + " s)", "<= 10",
        Fixed(sale.cpuPercent, 1));
    Add("a sale at x4 in the window: frames presented a second", "<= 61", Fixed(sale.presentsPerSecond, 1));
    game.Stop();
    fs::remove_all(data);
}

// A script run in the window: its frames go as fast as they can, its presents at most at the display's rate.
void ScriptInWindow(const Options& o, double gameSeconds) {
    const fs::path script = fs::temp_directory_path() / "solodev_bench_window.script";
    std::ofstream(script) << "wait " << gameSeconds << "\n";
    GameProcess game(o.game, {"--scene", "SampleScene", "--script", script.string()}, o.probe);
    double peak = 0;
    while (true) {  // the peak is read while it runs: the process is gone once it ends
        const ProcessSample s = game.Sample();
        if (s.peakMb == 0) break;
        peak = std::max(peak, s.peakMb);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    game.Wait();
    const auto presents = game.Presents();
    const double wall = presents.size() >= 2 ? presents.back() - presents.front() : 0;
    Add("script `wait " + Fixed(gameSeconds, 0) + "` in the window: frames presented a second", "<= 61",
        wall > 0 ? Fixed((presents.size() - 1) / wall, 1) : "-");
    Add("script `wait " + Fixed(gameSeconds, 0) + "` in the window: peak memory, MB", "flat", Fixed(peak, 0));
    fs::remove(script);
}

// What the video driver alone costs: the first frame and the memory of a window that draws nothing of the game.
void BareWindow(const Options& o) {
    if (o.bareWindow.empty()) return;
    std::istringstream out(Output(o.bareWindow + " 2>/dev/null"));
    double firstMs = 0;
    if (!(out >> firstMs >> bareWindowPeakMb)) return Add("an empty SDL window", "", "did not start");
    Add("an empty SDL window with the same renderer: first frame from its start, ms", "", Fixed(firstMs, 0));
    Add("an empty SDL window with the same renderer: peak memory, MB", "", Fixed(bareWindowPeakMb, 0));
    if (gameScenePeakMb > 0)
        Add("drawn game scene less the empty window (the game's own share), MB", "",
            Fixed(gameScenePeakMb - bareWindowPeakMb, 0));
}

// ---------------------------------------------------------------- headless

fs::path WriteScript(const std::string& name, const std::string& text) {
    const fs::path file = fs::temp_directory_path() / ("solodev_bench_" + name + ".script");
    std::ofstream(file) << text;
    return file;
}

// One in-game year headless. The game saves every in-game day (two fsyncs each), so the figure holds the disk's
// waits; with `memoryFolder` the data folder is in /dev/shm, which leaves only the game's own work.
double HeadlessYearSeconds(const Options& o, const fs::path& script, bool memoryFolder, double* peak) {
    std::vector<std::string> args{"--headless", "--scene", "SampleScene", "--script", script.string()};
    const fs::path shm = fs::path("/dev/shm") / ("solodev_bench_year_" + std::to_string(getpid()));
    if (memoryFolder) args.insert(args.end(), {"--data-dir", shm.string()});  // the last --data-dir counts
    GameProcess game(o.game, args, "");
    while (true) {
        const ProcessSample s = game.Sample();
        if (s.peakMb == 0) break;
        *peak = std::max(*peak, s.peakMb);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    game.Wait();
    const double seconds = MonotonicSeconds() - game.startedAt();
    std::error_code ec;
    fs::remove_all(shm, ec);
    return seconds;
}

void HeadlessYear(const Options& o) {
    const fs::path script = WriteScript("year", "ticks 8640\n");
    double peak = 0;
    const double seconds = HeadlessYearSeconds(o, script, false, &peak);
    Add("one in-game year headless (ticks 8640), s", "<= 0.5", Fixed(seconds, 2));
    Add("headless ticks (in-game hours) a second", "", Fixed(8640 / seconds, 0));
    Add("headless game scene: peak memory, MB", "", Fixed(peak, 0));
    if (fs::is_directory("/dev/shm"))
        Add("one in-game year headless, data folder in /dev/shm (no disk waits), s", "",
            Fixed(HeadlessYearSeconds(o, script, true, &peak), 2));
    fs::remove(script);
}

// Instructions of a headless run of `script`, counted by callgrind.
std::optional<double> Instructions(const Options& o, const std::string& script) {
    const fs::path file = WriteScript("counted", script);
    const fs::path data = fs::temp_directory_path() / "solodev_bench_counted";
    fs::remove_all(data);
    const std::string out =
        Output("valgrind --tool=callgrind --callgrind-out-file=/dev/null " + o.game + " --headless --data-dir " +
               data.string() + " --scene SampleScene --script " + file.string() + " 2>&1 >/dev/null");
    fs::remove_all(data);
    fs::remove(file);
    const size_t at = out.find("Collected : ");
    if (at == std::string::npos) return std::nullopt;
    return std::stod(out.substr(at + 12));
}

// The long soak of the tests (a hundred in-game years played, the invariants checked every month), timed.
// The data folder on disk (the system's temporary folder) and in memory (/dev/shm): the game saves every in-game day,
// so on a busy disk the first measures the disk's waits more than the game.
void Soak(const Options& o) {
    if (o.soak.empty()) return;
    for (const bool memory : {false, true}) {
        if (memory && !fs::is_directory("/dev/shm")) continue;
        const double from = MonotonicSeconds();
        const std::string out =
            Output(std::string(memory ? "TMPDIR=/dev/shm " : "") + "SOLODEV_SOAK_YEARS=100 SDL_VIDEODRIVER=offscreen " +
                   o.soak + " --gtest_filter='SoakTest.*' 2>&1");
        const bool passed = out.find("[  PASSED  ] 1 test") != std::string::npos;
        Add(std::string("soak of 100 in-game years (make soak), data folder ") + (memory ? "in /dev/shm" : "on disk") +
                ", s",
            memory ? "" : "<= 60", passed ? Fixed(MonotonicSeconds() - from, 1) : "failed");
    }
}

void HeadlessInstructions(const Options& o) {
    if (Output("command -v valgrind").empty()) return Add("instruction counts", "", "valgrind not installed");
    const auto load = Instructions(o, "");
    const auto month = Instructions(o, "ticks 720\n");
    const auto paused = Instructions(o, "key space\nwait 600\n");  // ten minutes of frames, the game paused
    if (!load || !month || !paused) return Add("instruction counts", "", "callgrind failed");
    Add("instructions: loading the game scene headless, millions", "", Fixed(*load / 1e6, 0));
    Add("instructions: one in-game month headless (ticks 720), millions", "", Fixed((*month - *load) / 1e6, 0));
    Add("instructions: one headless frame, the game paused", "", Fixed((*paused - *load) / 36001, 0));
}

// ---------------------------------------------------------------- Google Benchmark programs

// The median real time (in the benchmark's unit) of each benchmark of a program.
std::map<std::string, double> Medians(const Options& o, const std::string& program, const std::string& filter,
                                      int repetitions) {
    std::map<std::string, double> out;
    const fs::path path = o.benchmarks / program;
    if (!fs::exists(path)) return out;
    const std::string text = Output(path.string() + " --benchmark_format=json --benchmark_filter='" + filter +
                                    "' --benchmark_repetitions=" + std::to_string(repetitions) +
                                    " --benchmark_report_aggregates_only=true 2>/dev/null");
    const Json j = Json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("benchmarks")) return out;
    for (const Json& b : j["benchmarks"]) {
        const std::string name = b.value("run_name", b.value("name", ""));
        if (b.value("aggregate_name", "") == "median" || !b.contains("aggregate_name"))
            out[name] = b.value("real_time", 0.0);
    }
    return out;
}

// The benchmark named `name`, or whose name starts with `name` and a slash (its arguments and settings follow).
std::optional<double> Find(const std::map<std::string, double>& m, const std::string& name) {
    for (const auto& [key, value] : m)
        if (key == name || key.rfind(name + "/", 0) == 0) return value;
    return std::nullopt;
}
std::string Value(const std::map<std::string, double>& m, const std::string& name, int decimals) {
    const auto v = Find(m, name);
    return v ? Fixed(*v, decimals) : "-";
}
std::string Ratio(const std::map<std::string, double>& m, const std::string& a, const std::string& b) {
    const auto x = Find(m, a), y = Find(m, b);
    return x && y && *y > 0 ? Fixed(*x / *y, 2) : "-";
}

void Benchmarks(const Options& o) {
    const auto frame = Medians(o, "frame_bench", ".", 3);
    Add("headless frame of the game scene, ns", "", Value(frame, "BM_HeadlessFrame", 0));
    Add("drawn frame, nothing changed, log empty, us", "", Value(frame, "BM_DrawnFrame/log:0", 1));
    Add("drawn frame, nothing changed, log of 200 lines, us", "", Value(frame, "BM_DrawnFrame/log:200", 1));

    const auto save =
        Medians(o, "save_bench", "BM_SaveToDisk|BM_BareWrite|BM_WriteSaveText|BM_ReadSaveText|BM_Bare", 7);
    Add("save text of a record with 1000 titles, us", "", Value(save, "BM_WriteSaveText", 0));
    Add("save / bare write of the same bytes (1000 titles)", "<= 1.5", Ratio(save, "BM_SaveToDisk", "BM_BareWrite"));
    // The reader against the JSON library alone over the same text: its parse into its own tree on one thread (what
    // the reader on one thread does before it takes each field) and its check of the text (no tree made). A long
    // archive is read in pieces on several threads.
    for (const char* titles : {"1000", "10000"}) {
        const std::string n = titles, game = "BM_ReadSaveText/titles:" + n + "/threads:0",
                          one = "BM_ReadSaveText/titles:" + n + "/threads:1", parse = "BM_BareParse/titles:" + n;
        Add("save text of " + n + " titles read as the game reads it, us", "", Value(save, game, 0));
        Add("the same read on one thread, us", "", Value(save, one, 0));
        Add("the same text parsed into the JSON library's tree, us", "", Value(save, parse, 0));
        Add("the same text only checked by the JSON library, us", "", Value(save, "BM_BareCheck/titles:" + n, 0));
        Add("save read on one thread / bare parse (" + n + " titles)", "", Ratio(save, one, parse));
        Add("save read as the game reads it / bare parse (" + n + " titles)", "", Ratio(save, game, parse));
    }

    // The list makes only the rows in view: 10000 titles cost what 10 do. In the window the rest of the frame is the
    // renderer drawing the panel; headless only the game's own work is left.
    const auto works = Medians(o, "works_panel_bench", ".", 3);
    Add("works panel opened, 1000 titles (list built, frame drawn), ms", "<= 16.7",
        Value(works, "BM_OpenWorksPanel/titles:1000", 1));
    Add("works panel scrolled a step, 1000 titles, ms", "<= 16.7", Value(works, "BM_ScrollWorksPanel/titles:1000", 1));
    Add("works panel opened, 10000 titles (list built, frame drawn), ms", "<= 16.7",
        Value(works, "BM_OpenWorksPanel/titles:10000", 1));
    Add("works panel scrolled a step, 10000 titles, ms", "<= 16.7",
        Value(works, "BM_ScrollWorksPanel/titles:10000", 1));
    Add("works panel opened, 10000 / 10 titles", "<= 1.2",
        Ratio(works, "BM_OpenWorksPanel/titles:10000", "BM_OpenWorksPanel/titles:10"));
    Add("works panel opened headless, 10000 titles, us", "", Value(works, "BM_OpenWorksPanelHeadless/titles:10000", 1));
    Add("works panel scrolled headless, 10000 titles, us", "",
        Value(works, "BM_ScrollWorksPanelHeadless/titles:10000", 2));

    // Each draw command is handed only its own vertices: a frame's cost grows with its commands, not their square.
    const auto draw = Medians(o, "draw_commands_bench", ".", 3);
    Add("a frame of 16000 draw commands to the software renderer, ms", "",
        Value(draw, "BM_DrawCommands/commands:16000", 2));
    Add("the same, 16000 / 1000 commands", "<= 20",
        Ratio(draw, "BM_DrawCommands/commands:16000", "BM_DrawCommands/commands:1000"));
    Add("the same through ImGui's own SDL_Renderer backend, 16000 / 1000 commands", "",
        Ratio(draw, "BM_LibraryBackend/commands:16000", "BM_LibraryBackend/commands:1000"));

    const auto log = Medians(o, "message_log_bench", ".", 5);
    Add("AddMsg after 10 lines, ns", "", Value(log, "BM_AddMsgAfter/10", 0));
    Add("AddMsg after 100000 / after 10 lines", "<= 1.2", Ratio(log, "BM_AddMsgAfter/100000", "BM_AddMsgAfter/10"));
}

void SaveTextInstructions(const Options& o) {
    const fs::path program = o.benchmarks / "save_bench";
    if (Output("command -v valgrind").empty() || !fs::exists(program)) return;
    // One write of the text: the benchmark's first round is one iteration, which takes longer than it asks for.
    const std::string out =
        Output("valgrind --tool=callgrind --callgrind-out-file=/dev/null '--toggle-collect=WriteSaveText[*' " +
               program.string() + " --benchmark_filter=BM_WriteSaveText --benchmark_min_time=0.000001 2>&1 >/dev/null");
    const size_t at = out.find("Collected : ");
    if (at != std::string::npos)
        Add("instructions: save text of a record with 1000 titles, millions", "",
            Fixed(std::stod(out.substr(at + 12)) / 1e6, 2));
}

void Print() {
    size_t w0 = 6, w1 = 4;
    for (const Row& r : rows) w0 = std::max(w0, r.figure.size()), w1 = std::max(w1, r.goal.size());
    std::printf("%-*s  %-*s  %s\n", static_cast<int>(w0), "figure", static_cast<int>(w1), "goal", "measured");
    std::printf("%s\n", std::string(w0 + w1 + 14, '-').c_str());
    for (const Row& r : rows)
        std::printf("%-*s  %-*s  %s\n", static_cast<int>(w0), r.figure.c_str(), static_cast<int>(w1), r.goal.c_str(),
                    r.value.c_str());
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--game")
            o.game = next();
        else if (a == "--probe")
            o.probe = next();
        else if (a == "--bare-window")
            o.bareWindow = next();
        else if (a == "--benchmarks")
            o.benchmarks = next();
        else if (a == "--soak")
            o.soak = next();
        else if (a == "--quick")
            o.quick = true;
        else if (a == "--only")
            o.only = next();
    }
    if (o.game.empty() || o.probe.empty()) {
        std::cerr << "usage: bench_table --game SOLODEV --probe PROBE.so [--bare-window PROGRAM] [--benchmarks DIR] "
                     "[--soak APP_TESTS] [--quick] [--only SECTIONS]\n";
        return 2;
    }
    std::cerr << "Measuring (about four minutes; the machine should be otherwise idle)...\n";
    const double idle = o.quick ? 2 : 10, later = o.quick ? 2 : 50;
    if (o.Runs("idle")) {
        IdleWindow(o, "SampleScene", "game", idle, later);
        IdleWindow(o, "CaiDan", "menu", idle, 0);
    }
    if (o.Runs("script")) ScriptInWindow(o, o.quick ? 10 : 600);
    if (o.Runs("idle")) {
        BareWindow(o);
        IdleBesideBareWindow(o, o.quick ? 2 : 20);
    }
    if (o.Runs("first-frame")) {
        FirstFrame(o, "CaiDan", "menu", o.quick ? 1 : 9);
        FirstFrame(o, "SampleScene", "game scene", o.quick ? 1 : 9);
    }
    if (o.Runs("archive")) FirstFrameOfABigArchive(o, o.quick ? 1 : 9);
    if (o.Runs("sale")) SaleAtTopSpeed(o, o.quick ? 3 : 10);
    if (o.Runs("headless")) HeadlessYear(o);
    if (!o.quick && o.Runs("soak")) Soak(o);
    if (o.Runs("benchmarks")) Benchmarks(o);
    if (!o.quick && o.Runs("instructions")) {
        HeadlessInstructions(o);
        SaveTextInstructions(o);
    }
    Print();
    return 0;
}
