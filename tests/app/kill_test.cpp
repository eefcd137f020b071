// The real game killed with SIGKILL at random moments while it saves, again and again in one data folder:
// every time, the folder must hold a complete save with the latest or the one before, and nothing broken.
// SOLODEV_KILLS sets the number of kills (a few dozen by default; `make kill-test` runs 1000).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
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
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

constexpr int kSavesPerRun = 2000;  // more than a run lives to make (a save with its fsyncs takes about 2 ms)

int KillsWanted() {
    const char* text = std::getenv("SOLODEV_KILLS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 40;
}

// One copy of the game: a headless script that sets the money to base+1, base+2, ... and saves each (the debug
// key S), printing the money after each save.
struct Copy {
    pid_t pid = -1;
    int out = -1;  // what it prints
    std::string printed;
    bool endedByItself = false;  // it exited before it was killed
};

Copy Start(const fs::path& dataDir, const fs::path& script) {
    Copy copy;
    int out[2];
    if (::pipe(out) != 0) return copy;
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
    copy.pid = child;
    copy.out = out[0];
    return copy;
}

// Reads what the copies print for `delay`, then kills them (those still running) and collects the rest.
void KillAfter(std::vector<Copy>& copies, std::chrono::microseconds delay) {
    const auto deadline = std::chrono::steady_clock::now() + delay;
    char buffer[4096];
    for (auto now = std::chrono::steady_clock::now(); now < deadline; now = std::chrono::steady_clock::now()) {
        std::vector<pollfd> polls;
        for (const Copy& c : copies) polls.push_back({c.out, POLLIN, 0});
        const int waitMs =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count());
        if (::poll(polls.data(), polls.size(), waitMs) <= 0) continue;
        for (size_t i = 0; i < copies.size(); ++i) {
            if (!(polls[i].revents & (POLLIN | POLLHUP))) continue;
            const ssize_t n = ::read(copies[i].out, buffer, sizeof buffer);
            if (n > 0) copies[i].printed.append(buffer, static_cast<size_t>(n));
        }
    }
    for (Copy& c : copies) {
        c.endedByItself = ::waitpid(c.pid, nullptr, WNOHANG) == c.pid;
        if (!c.endedByItself) {
            ::kill(c.pid, SIGKILL);
            ::waitpid(c.pid, nullptr, 0);
        }
        for (ssize_t n; (n = ::read(c.out, buffer, sizeof buffer)) > 0;)
            c.printed.append(buffer, static_cast<size_t>(n));
        ::close(c.out);
    }
}

// The script of a copy counting on from `base`.
void WriteScript(const fs::path& file, double base) {
    std::string text;
    for (int i = 1; i <= kSavesPerRun; ++i)
        text += "set Money " + std::to_string(static_cast<long long>(base) + i) + "\nkey S\nprint Money\n";
    std::ofstream(file) << text;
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

// A data folder of the test's own, with the save of the first slot in it.
class KillTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = MakeTempFolder("solodev_kill");
        ASSERT_FALSE(root.empty());
        fs::create_directories(root / "data");
        save = root / "data" / "Saves" / "0" / "PlayerData.save";
    }
    void TearDown() override { fs::remove_all(root); }
    // Whether the save's folder holds the temporary file of a killed writer (the next run sweeps it away); nothing in
    // it may have been set aside as broken.
    bool TempFileLeft() const {
        bool left = false;
        for (const auto& entry : fs::directory_iterator(save.parent_path())) {
            EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << entry.path();
            left = left || entry.path().filename().string().starts_with("PlayerData.save.tmp-");
        }
        return left;
    }

    fs::path root;
    fs::path save;
    std::uniform_int_distribution<int> delayUs{30000, 400000};  // start-up, then saves one after another
};

TEST_F(KillTest, EveryKillLeavesTheLatestOrThePreviousSave) {
    std::mt19937 random(20261230);

    std::optional<double> previous;  // the money saved when the last run was killed; none before the first save
    int killedWhileSaving = 0;
    const int kills = KillsWanted();
    for (int run = 0; run < kills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // Every run counts on from a base of its own, so each saved value names the run and the save.
        const double base = 1e6 * (run + 1);
        WriteScript(root / "script.txt", base);
        std::vector<Copy> copies{Start(root / "data", root / "script.txt")};
        KillAfter(copies, std::chrono::microseconds(delayUs(random)));
        const double last = LastPrinted(copies[0].printed);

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
        if (fs::exists(backup)) {
            EXPECT_LE(MoneyIn(backup), money);
        }
        if (TempFileLeft()) ++killedWhileSaving;
        previous = money;
        if (HasFailure()) break;
    }
    std::cout << kills << " kills, " << killedWhileSaving << " of them while a temporary save file was open\n";
}

// Two copies started together on one slot, again and again, and killed at random moments: one plays the slot, the
// other is refused at once and writes nothing, and what is left is always a whole save of the one that played.
TEST_F(KillTest, TwoCopiesOnOneSlotNeverMixTheirSaves) {
    std::mt19937 random(20270101);

    std::optional<double> previous;
    int refused = 0;
    const int runs = std::max(10, KillsWanted() / 2);
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const double bases[2] = {1e6 * (2 * run + 1), 1e6 * (2 * run + 2)};
        std::vector<Copy> copies;
        for (int i = 0; i < 2; ++i) {
            const fs::path script = root / ("script" + std::to_string(i) + ".txt");
            WriteScript(script, bases[i]);
            copies.push_back(Start(root / "data", script));
        }
        KillAfter(copies, std::chrono::microseconds(delayUs(random)));
        EXPECT_TRUE(copies[0].printed.empty() || copies[1].printed.empty()) << "both copies played the slot";
        for (const Copy& c : copies) refused += c.endedByItself && c.printed.empty() ? 1 : 0;

        if (!fs::exists(save)) {
            EXPECT_FALSE(previous) << "the save must never be missing";
            if (HasFailure()) break;
            continue;
        }
        const double money = MoneyIn(save);
        std::vector<double> allowed{previous.value_or(100000), bases[0] + 1, bases[1] + 1};
        for (const Copy& c : copies)
            if (const double last = LastPrinted(c.printed); last >= 0) allowed = {last, last + 1};
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), money), allowed.end()) << "saved " << money;
        TempFileLeft();
        previous = money;
        if (HasFailure()) break;
    }
    std::cout << runs << " runs of two copies at once, " << refused << " copies refused the slot at once\n";
}
}  // namespace
