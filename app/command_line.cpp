/*
 * Turns the program's arguments into a CommandLine and writes the two help texts. ParseCommandLine
 * reports a bad argument through the error field, so a caller has to look at that before it uses
 * the other fields. UsageText and CommandsMarkdown both take their commands from RunnerCommands()
 * and share Usage for the heading of each, so a command added there shows up in both texts.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>

#include "app/script_runner.h"

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    // Moves i on to the option's value, so the loop's own ++i then steps past it. The next
    // argument is taken whatever it looks like, which lets --script accept a lone "-". When
    // nothing follows the option, error is set and out keeps its content.
    auto value = [&](size_t& i, std::string* out) {
        if (i + 1 >= args.size()) {
            cl.error = args[i] + " needs a value";
            return false;
        }
        *out = args[++i];
        return true;
    };
    for (size_t i = 0; i < args.size() && cl.error.empty(); ++i) {
        const std::string& a = args[i];
        std::string v;
        if (a == "--headless")
            cl.headless = true;
        else if (a == "--debug")
            cl.debug = true;
        else if (a == "--verbose")
            cl.verbose = true;
        else if (a == "--realtime")
            cl.realTime = true;
        else if (a == "--help" || a == "-h")
            cl.help = true;
        else if (a == "--help-commands")
            cl.helpCommands = true;
        else if (a == "--data-dir")
            value(i, &cl.dataDir);
        else if (a == "--assets")
            value(i, &cl.assetsDir);
        else if (a == "--scene")
            value(i, &cl.scene);
        else if (a == "--lang")
            value(i, &cl.language);
        else if (a == "--script")
            value(i, &cl.script);
        else if (a == "--screenshot")
            value(i, &cl.screenshot);
        else if (a == "--seed") {
            // Without a value v is still empty, and parsing it would replace the "needs a value"
            // message.
            if (!value(i, &v)) break;
            uint64_t seed = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            // from_chars stops at the first character that is no digit, so p must reach the end:
            // "12x" stops at x and is refused. "-5" and an empty value fail through ec, as does
            // 18446744073709551616, one more than 64 bits hold.
            if (ec != std::errc() || p != v.data() + v.size())
                cl.error = "--seed needs a whole number, not " + v;
            else
                cl.seed = seed;
        } else {
            cl.error = "unknown option " + a;
        }
    }
    // Rules between options wait until all are read, so the order of the arguments does not
    // matter. Each check leaves an earlier error in place.
    if (cl.error.empty() && cl.headless && cl.script.empty()) cl.error = "--headless needs --script FILE";
    if (cl.error.empty() && cl.realTime && (cl.headless || cl.script.empty()))
        cl.error = "--realtime needs --script FILE in a window (drop --headless)";
    if (cl.error.empty() && cl.headless && !cl.screenshot.empty())
        cl.error = "--screenshot needs a window (drop --headless)";
    return cl;
}

namespace {
std::string Usage(const RunnerCommand& c) {
    std::string usage(c.name);
    if (!c.arguments.empty()) usage.append(" ").append(c.arguments);
    return usage;
}
}  // namespace

std::string UsageText() {
    std::string text =
        "usage: solodev [options]\n"
        "  --data-dir DIR      where the save file and the log live (default $XDG_DATA_HOME/solodev)\n"
        "  --assets DIR        the assets folder (default: next to the program)\n"
        "  --scene NAME        first scene: CaiDan (menu, default) or SampleScene (the game)\n"
        "  --lang CODE         the language of this run (zh-CN, en; default: the one chosen in the game, else the\n"
        "                      system's from LC_ALL, LC_MESSAGES or LANG, else zh-CN)\n"
        "  --seed N            seed of the random numbers\n"
        "  --debug             debug keys (Q, S), the video test button and the debug log on stderr\n"
        "  --verbose           the debug log on stderr (it always goes to solodev.log in the data folder)\n"
        "  --script FILE       run the commands of FILE (- for standard input), then quit\n"
        "  --headless          no window (needs --script)\n"
        "  --realtime          run the script in the window at the pace of the clock (to record its sound)\n"
        "  --screenshot FILE   save the first scene as PNG, then quit\n"
        "  --help-commands     the script's commands as the README lists them\n"
        "\n"
        "commands of a script, one a line (# starts a comment; PATH is a /-separated list of object names, or a\n"
        "name that is unique in the scene):\n";
    const std::vector<RunnerCommand> commands = RunnerCommands();
    size_t width = 0;
    for (const RunnerCommand& c : commands) width = std::max(width, Usage(c).size());
    // Each help on lines of at most kColumns, after the command's usage.
    constexpr size_t kColumns = 110;
    // Two spaces before the usage and three after the widest one: if that has 20 characters, the
    // help starts after 25, and a usage of 5 is padded with 18 spaces.
    const size_t indent = 2 + width + 3;
    for (const RunnerCommand& c : commands) {
        const std::string usage = Usage(c);
        std::string line = "  " + usage + std::string(indent - 2 - usage.size(), ' ');
        size_t at = 0;
        while (at < c.help.size()) {
            size_t end = c.help.find(' ', at);
            if (end == std::string_view::npos) end = c.help.size();
            const std::string_view word = c.help.substr(at, end - at);
            // A line longer than the indent already holds a word. Only then may it be broken, so a
            // word too long for any line is written whole and not after a blank line.
            if (line.size() > indent && line.size() + 1 + word.size() > kColumns) {
                text += line + "\n";
                line = std::string(indent, ' ');
            } else if (line.size() > indent) {
                line += ' ';
            }
            line += word;
            at = end + 1;
        }
        text += line + "\n";
    }
    return text;
}

std::string CommandsMarkdown() {
    std::string text = "| command | does |\n|---|---|\n";
    for (const RunnerCommand& c : RunnerCommands()) {
        std::string usage;
        // A bare | would end the table cell even between backticks, so a|b is written a\|b.
        for (char ch : Usage(c)) usage += ch == '|' ? std::string("\\|") : std::string(1, ch);
        text += "| `" + usage + "` | " + std::string(c.help) + " |\n";
    }
    return text;
}
