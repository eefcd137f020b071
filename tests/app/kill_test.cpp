// The real game killed with SIGKILL at random moments while it saves, again and again in one data folder:
// every time, the folder must hold a complete save with the latest or the one before, and nothing broken.
// SOLODEV_KILLS sets the number of kills (a few dozen by default; `make kill-test` runs 1000).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/core/save_format.h"
#include "support/files.h"

namespace {
namespace fs = std::filesystem;

constexpr int kSavesPerRun = 2000;  // more than a run lives to make (a save with its fsyncs takes about 2 ms)

int KillsWanted() {
    const char* text = std::getenv("SOLODEV_KILLS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 40;
}

// One run of the game: a headless script that sets the money to base+1, base+2, ... and saves each (the debug
// key S), printing the money after each save. Killed after `delay`; returns what it printed.
std::string RunAndKill(const fs::path& dataDir, const fs::path& script, std::chrono::microseconds delay) {
    int out[2];
    if (::pipe(out) != 0) return "";
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const std::string program = SOLODEV_BUILD_DIR "/solodev";
        ::execl(program.c_str(), program.c_str(), "--headless", "--debug", "--data-dir", dataDir.c_str(), "--scene",
                "SampleScene", "--script", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string printed;
    const auto deadline = std::chrono::steady_clock::now() + delay;
    char buffer[4096];
    for (auto now = std::chrono::steady_clock::now(); now < deadline; now = std::chrono::steady_clock::now()) {
        pollfd p{out[0], POLLIN, 0};
        const int waitMs =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count());
        if (::poll(&p, 1, waitMs) > 0) {
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            printed.append(buffer, static_cast<size_t>(n));
        }
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    return printed;
}

// The money of the last complete line "N.0" printed, or -1.
double LastPrinted(const std::string& printed) {
    const size_t end = printed.rfind('\n');
    if (end == std::string::npos) return -1;
    const size_t start = printed.rfind('\n', end - 1);
    return std::stod(printed.substr(start == std::string::npos ? 0 : start + 1, end));
}

// Reads a save file that must be complete; its money, or -1 with a test failure.
double MoneyIn(const fs::path& file) {
    PlayerData data;
    const ReadReport report = ReadSaveText(ReadFile(file), data);
    EXPECT_TRUE(report.ok) << file << ": " << report.error;
    EXPECT_TRUE(report.warnings.empty()) << file;
    return report.ok ? data.Money : -1;
}

TEST(KillTest, EveryKillLeavesTheLatestOrThePreviousSave) {
    const fs::path root = fs::temp_directory_path() / ("solodev_kill_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    const fs::path save = root / "data" / "Saves" / "0" / "PlayerData.save";
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> delayUs(30000, 400000);  // start-up, then saves one after another

    std::optional<double> previous;  // the money saved when the last run was killed; none before the first save
    int killedWhileSaving = 0;
    const int kills = KillsWanted();
    for (int run = 0; run < kills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // Every run counts on from a base of its own, so each saved value names the run and the save.
        const double base = 1e6 * (run + 1);
        std::ofstream(root / "script.txt") << [&] {
            std::string text;
            for (int i = 1; i <= kSavesPerRun; ++i)
                text += "set Money " + std::to_string(static_cast<long long>(base) + i) + "\nkey S\nprint Money\n";
            return text;
        }();
        const std::string printed =
            RunAndKill(root / "data", root / "script.txt", std::chrono::microseconds(delayUs(random)));
        const double last = LastPrinted(printed);

        if (!fs::exists(save)) {
            // Only a game killed before its very first save has none.
            EXPECT_TRUE(!previous && last < 0) << "the save must never be missing";
            if (HasFailure()) break;
            continue;
        }
        const double money = MoneyIn(save);
        // Saved and printed; or the save after that, whose print the kill prevented. Before any print: the
        // record of the last run (saved again at the start; a new player's at the first start) or the first save
        // of this run.
        const std::vector<double> allowed =
            last >= 0 ? std::vector<double>{last, last + 1} : std::vector<double>{previous.value_or(100000), base + 1};
        EXPECT_TRUE(money == allowed[0] || money == allowed[1])
            << "saved " << money << ", expected " << allowed[0] << " or " << allowed[1];
        const fs::path backup = save.string() + ".bak";
        if (fs::exists(backup)) EXPECT_LE(MoneyIn(backup), money);
        bool tempLeft = false;  // the temporary file of the killed process (the next run sweeps it away)
        for (const auto& entry : fs::directory_iterator(save.parent_path())) {
            EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << entry.path();
            tempLeft = tempLeft || entry.path().filename().string().starts_with("PlayerData.save.tmp-");
        }
        if (tempLeft) ++killedWhileSaving;
        previous = money;
        if (HasFailure()) break;
    }
    std::cout << kills << " kills, " << killedWhileSaving << " of them while a temporary save file was open\n";
    fs::remove_all(root);
}
}  // namespace
