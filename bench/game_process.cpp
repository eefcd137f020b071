/*
 * Starts a program with posix_spawn in a temporary folder and observes it from outside, through
 * /proc and a file of present times in that folder. Reap is where the exit status is collected:
 * Ended polls through it without blocking, Wait blocks in it, and Stop sends SIGTERM before
 * waiting. A negative status_ means no exit has been collected yet, so the destructor uses it to
 * decide whether to stop the child before deleting the folder.
 */
#include "game_process.h"

#include <cstdio>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

extern char** environ;

double MonotonicSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& args, const std::string& probe) {
    char pattern[] = "/tmp/solodev_bench_XXXXXX";
    folder_ = mkdtemp(pattern) ? pattern : "/tmp/solodev_bench";
    std::vector<std::string> argv{program, "--data-dir", (folder_ / "data").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back("SDL_VIDEODRIVER=offscreen");
    if (!probe.empty()) {
        env.push_back("LD_PRELOAD=" + probe);
        env.push_back("SOLODEV_PRESENT_LOG=" + (folder_ / "presents").string());
    }
    // The pointers are taken once both string vectors are complete, since a later push_back could
    // move the strings and leave them dangling. Each array must end in a null pointer.
    std::vector<char*> argp, envp;
    for (auto& a : argv) argp.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argp.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    startedAt_ = MonotonicSeconds();
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argp.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
    if (pid_ > 0 && status_ < 0) Stop();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

ProcessSample GameProcess::Sample() const {
    ProcessSample s;
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // Fields after the command name (which may hold spaces): state is field 3, utime 14, stime 15.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i)
        if (i >= 14) ticks += std::stod(field);
    // Clock ticks become seconds: at 100 ticks a second, 250 ticks give 2.5.
    s.cpuSeconds = ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The kernel gives these figures in kB, so a line with 204800 kB becomes 200 MB; stod
        // skips the leading blanks and stops at the unit.
        if (line.rfind("VmRSS:", 0) == 0) s.rssMb = std::stod(line.substr(6)) / 1024;
        if (line.rfind("VmHWM:", 0) == 0) s.peakMb = std::stod(line.substr(6)) / 1024;
    }
    return s;
}

std::vector<double> GameProcess::Presents() const {
    std::vector<double> moments;
    std::ifstream in(folder_ / "presents");
    long long ns = 0;
    while (in >> ns) moments.push_back(static_cast<double>(ns) * 1e-9);
    return moments;
}

bool GameProcess::WaitForFirstPresent(double timeout) const {
    const double until = MonotonicSeconds() + timeout;
    while (MonotonicSeconds() < until) {
        std::error_code ec;
        // On an error file_size returns the largest value, which is above zero, so ec must be
        // checked too.
        if (std::filesystem::file_size(folder_ / "presents", ec) > 0 && !ec) return true;
        if (Ended()) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// A child can be waited for once, so its status is kept and later calls return early. An exit
// gives its own code; death by a signal gives 128 plus its number, 143 for SIGTERM.
bool GameProcess::Reap(int options) const {
    if (pid_ <= 0 || status_ >= 0) return true;
    int status = 0;
    if (waitpid(pid_, &status, options) != pid_) return false;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

bool GameProcess::Ended() const { return Reap(WNOHANG); }

int GameProcess::Stop() {
    // Ended reaps first, so no signal goes to a pid that has already been collected.
    if (!Ended()) kill(pid_, SIGTERM);
    return Wait();
}

int GameProcess::Wait() {
    Reap(0);
    return status_;
}

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}
