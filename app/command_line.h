// The command line of solodev.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    bool debug = false;
    bool verbose = false;  // the debug log on stderr too
    bool help = false;
    bool realTime = false;  // a script in the window runs its frames at the pace of the clock
    std::string dataDir;
    std::string assetsDir;
    std::optional<uint64_t> seed;
    std::string scene;       // first scene; the menu when empty
    std::string script;      // FILE, or "-" for standard input
    std::string screenshot;  // take one picture of the first scene, then quit
    std::string error;       // set when the arguments are wrong
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
