// The game as a process of its own, for the measurements of bench_table: started with a fresh data folder, its
// CPU time and memory read from /proc while it runs, the moments of its presented frames read from the present
// probe preloaded into it, and ended as a player ends it (SIGTERM: the window closes, the game saves).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

double MonotonicSeconds();

// What a shell command writes to its standard output.
std::string Output(const std::string& command);

struct ProcessSample {
    double cpuSeconds = 0;  // user + system, every thread
    double rssMb = 0, peakMb = 0;
};

class GameProcess {
public:
    // Starts `program` with `args` (after --data-dir), with SDL_VIDEODRIVER=offscreen and, when `probe` is given,
    // the present probe preloaded. Its output goes to /dev/null.
    GameProcess(const std::string& program, const std::vector<std::string>& args, const std::string& probe);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    double startedAt() const { return startedAt_; }
    ProcessSample Sample() const;
    // The moments (monotonic seconds) of the frames presented so far.
    std::vector<double> Presents() const;
    // Waits until the first frame is presented (false after `timeout` seconds or when the game ended).
    bool WaitForFirstPresent(double timeout) const;
    // Ends the game as closing its window does and waits for it; its exit status.
    int Stop();
    // Waits for the game to end by itself; its exit status.
    int Wait();

private:
    bool Ended() const;
    bool Reap(int options) const;  // true once the game has ended and its status is kept

    std::filesystem::path folder_;  // the data folder and the probe's file
    pid_t pid_ = -1;
    double startedAt_ = 0;
    mutable int status_ = -1;
};
