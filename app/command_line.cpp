#include "app/command_line.h"

#include <charconv>

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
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
        else if (a == "--data-dir")
            value(i, &cl.dataDir);
        else if (a == "--assets")
            value(i, &cl.assetsDir);
        else if (a == "--scene")
            value(i, &cl.scene);
        else if (a == "--script")
            value(i, &cl.script);
        else if (a == "--screenshot")
            value(i, &cl.screenshot);
        else if (a == "--seed") {
            if (!value(i, &v)) break;
            uint64_t seed = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc() || p != v.data() + v.size())
                cl.error = "--seed needs a whole number, not " + v;
            else
                cl.seed = seed;
        } else {
            cl.error = "unknown option " + a;
        }
    }
    if (cl.error.empty() && cl.headless && cl.script.empty()) cl.error = "--headless needs --script FILE";
    if (cl.error.empty() && cl.realTime && (cl.headless || cl.script.empty()))
        cl.error = "--realtime needs --script FILE in a window (drop --headless)";
    if (cl.error.empty() && cl.headless && !cl.screenshot.empty())
        cl.error = "--screenshot needs a window (drop --headless)";
    return cl;
}

std::string UsageText() {
    return "usage: solodev [options]\n"
           "  --data-dir DIR      where the save file and the log live (default $XDG_DATA_HOME/solodev)\n"
           "  --assets DIR        the assets folder (default: next to the program)\n"
           "  --scene NAME        first scene: CaiDan (menu, default) or SampleScene (the game)\n"
           "  --seed N            seed of the random numbers\n"
           "  --debug             debug keys (Q, S), the video test button and the debug log on stderr\n"
           "  --verbose           the debug log on stderr (it always goes to solodev.log in the data folder)\n"
           "  --script FILE       run the commands of FILE (- for standard input), then quit\n"
           "  --headless          no window (needs --script)\n"
           "  --realtime          run the script in the window at the pace of the clock (to record its sound)\n"
           "  --screenshot FILE   save the first scene as PNG, then quit\n";
}
