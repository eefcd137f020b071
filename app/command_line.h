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
    bool helpCommands = false;  // print the script commands as the README lists them
    bool realTime = false;      // a script in the window runs its frames at the pace of the clock
    std::string dataDir;
    std::string assetsDir;
    std::optional<uint64_t> seed;
    std::string language;    // --lang CODE: this run's language (checked once the packs can be read)
    std::string scene;       // first scene; the menu when empty
    std::string script;      // FILE, or "-" for standard input
    std::string screenshot;  // take one picture of the first scene, then quit
    std::string error;       // set when the arguments are wrong
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
// The options and the script's commands, for --help and after a wrong argument.
std::string UsageText();
// The script's commands as a Markdown table, for --help-commands: the README's list is this text.
std::string CommandsMarkdown();
