// The runner's commands come from one table: the README lists what the table prints (`solodev --help-commands`),
// and `solodev --help` shows every command with its whole help.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/script_runner.h"
#include "support/files.h"

namespace {
// Both marks are compared with whole lines, so an indented mark or one with a trailing space in
// the README is not found.
constexpr const char* kBegin = "<!-- runner commands: the output of solodev --help-commands -->";
constexpr const char* kEnd = "<!-- end of runner commands -->";

// Splits at newlines and drops them. A final newline adds no empty entry: "a\nb\n" and "a\nb" both
// give two lines, so the comparison ignores how the text ends.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(CommandTableTest, TheReadmeListsTheCommandsOfTheTable) {
    const auto readme = std::filesystem::path(SOLODEV_TEST_DIR).parent_path() / "README.md";
    const std::vector<std::string> lines = Lines(ReadFile(readme));
    const auto begin = std::find(lines.begin(), lines.end(), kBegin);
    // The search starts at the opening mark, so a closing mark above it does not count. With no
    // opening mark it starts at the end and finds nothing, and the assertion below covers both
    // cases.
    const auto end = std::find(begin, lines.end(), kEnd);
    ASSERT_TRUE(begin != lines.end() && end != lines.end()) << readme << " needs the lines\n"
                                                            << kBegin << "\n"
                                                            << kEnd << "\naround the list of the runner's commands";
    // The range leaves out both marks. The assertion above makes begin + 1 valid, since the
    // closing mark lies after the opening one.
    const std::vector<std::string> listed(begin + 1, end), table = Lines(CommandsMarkdown());
    if (listed == table) return;
    std::string differences;
    // The two loops test membership only, to name the lines one side lacks. The same lines in a
    // different sequence leave differences empty, which the fallback message then explains.
    for (const std::string& line : table)
        if (std::find(listed.begin(), listed.end(), line) == listed.end())
            differences += "  the table has, the README not: " + line + "\n";
    for (const std::string& line : listed)
        if (std::find(table.begin(), table.end(), line) == table.end())
            differences += "  the README has, the table not: " + line + "\n";
    if (differences.empty()) differences = "  the same lines in another order\n";
    ADD_FAILURE() << "README.md's list of the runner's commands differs from the runner's table:\n"
                  << differences << "Paste the output of `solodev --help-commands` between the marks.";
}

TEST(CommandTableTest, TheHelpShowsEachCommandWithItsWholeHelpOnShortLines) {
    const std::string usage = UsageText();
    const std::vector<std::string> lines = Lines(usage);
    // The limit of 110 counts bytes, so a character outside ASCII uses up more than one.
    for (const std::string& line : lines) EXPECT_LE(line.size(), 110u) << line;
    for (const RunnerCommand& c : RunnerCommands()) {
        // The space after the name keeps a command from matching a longer one that begins alike: "
        // set " does not match a line starting "  settle ".
        std::string start = "  " + std::string(c.name) + " ";
        if (!c.arguments.empty()) start += std::string(c.arguments) + " ";
        const auto at =
            std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
        ASSERT_NE(at, lines.end()) << "--help does not show " << c.name;
        // The help's words, in order, on this line and the ones indented under it.
        std::string shown = at->substr(start.size());
        // Continuation lines begin with at least four spaces and a command's line with two and its
        // name, so the loop stops at the next command.
        for (auto next = at + 1; next != lines.end() && next->starts_with("    "); ++next) shown += " " + *next;
        std::istringstream words(shown);
        // Reading word by word reduces line breaks and padding to single spaces, so the check
        // holds wherever the help is wrapped.
        std::string joined, word;
        while (words >> word) joined += (joined.empty() ? "" : " ") + word;
        EXPECT_EQ(joined, c.help) << c.name;
    }
}
}  // namespace
