// `make long-game`: thirty in-game years for each kind of player over a few seeds, each career in a process of
// its own (the game's engine is one per process), then the milestones table and the largest figures reached.
//
//   long_game [--years 30] [--seeds 1,2,3] [--jobs 6] [--players newcomer,skilled,videos]
//   long_game --one PLAYER --seed N --years Y --data-dir DIR     (one career, its result as one JSON line)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <future>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_process.h"
#include "long_game_player.h"

namespace {
using Json = nlohmann::json;

// Turns a career's result into the object that the child process prints and PrintTables reads in
// the parent, so the key names here and there must stay the same.
Json ToJson(const LongGameResult& r) {
    // A milestone that was not reached becomes null, which Year later shows as a dash; a plain 0
    // would read as reached at the very start.
    auto opt = [](const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); };
    return {{"firstMillion", opt(r.firstMillion)},
            {"company", opt(r.company)},
            {"partner", opt(r.partner)},
            {"abilitiesAt10", opt(r.abilitiesAt10)},
            {"tenBillion", opt(r.tenBillion)},
            {"bankrupt", opt(r.bankrupt)},
            {"careerEnd", opt(r.careerEnd)},
            {"goalsPerYear", r.goalsPerYear},
            {"goalsEarned", r.goalsEarned},
            {"goalsShipped", r.goalsShipped},
            {"titles", r.titles},
            {"yearsPlayed", r.yearsPlayed},
            {"maxMoney", r.maxMoney},
            {"minMoney", r.minMoney},
            {"maxTitleCopies", r.maxTitleCopies},
            {"maxTitleRevenue", r.maxTitleRevenue},
            {"maxUpkeep", r.maxUpkeep},
            {"maxFans", r.maxFans},
            {"maxCompanyLevel", r.maxCompanyLevel},
            {"maxPartnerLevel", r.maxPartnerLevel},
            {"moneyByYear", r.moneyByYear},
            {"fansByYear", r.fansByYear},
            {"faults", r.faults},
            {"illegible", r.illegible}};
}

// Cuts a comma-separated option into its parts and drops empty ones, so "1,,2" gives "1" and "2".
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Formats a milestone for a table cell with two decimals: 3.14159 becomes "3.14".
std::string Year(const Json& v) {
    if (v.is_null()) return "—";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v.get<double>());
    return text;
}

// Three significant digits keep the columns narrow over a wide range: 950 stays "950", while
// 12345678 becomes "1.23e+07".
std::string Sci(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", v);
    return text;
}

// One player and seed pair. The result is filled in by the thread that runs the career, and main
// checks that it is an object before it is printed.
struct Career {
    std::string player;
    int seed;
    Json result;
};

// Prints the tables in the order of the careers, not the order in which they finished. Each result
// must be an object with the keys ToJson writes, as the lookups on a const Json do not create
// missing ones.
void PrintTables(const std::vector<Career>& careers, double years) {
    std::printf("\nMilestones (in-game years at which each was first reached; — never) over %.0f years\n\n", years);
    std::printf(
        "| player | seed | first million | company | partner | abilities at 10 | 1e10 | titles | goals | bankrupt | "
        "career report |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const Career& c : careers) {
        const Json& r = c.result;
        std::printf("| %s | %d | %s | %s | %s | %s | %s | %d | %d of %d | %s | %s |\n", c.player.c_str(), c.seed,
                    Year(r["firstMillion"]).c_str(), Year(r["company"]).c_str(), Year(r["partner"]).c_str(),
                    Year(r["abilitiesAt10"]).c_str(), Year(r["tenBillion"]).c_str(), r["titles"].get<int>(),
                    r["goalsEarned"].get<int>(), r["goalsShipped"].get<int>(),
                    r["bankrupt"].is_null() ? "no" : ("at " + Year(r["bankrupt"])).c_str(),
                    Year(r["careerEnd"]).c_str());
    }
    std::printf("\nGoals earned in each in-game year\n\n| player | seed | years 0, 1, 2, ... |\n|---|---|---|\n");
    for (const Career& c : careers) {
        std::string row;
        // Joins the yearly counts with blanks, so [3, 0, 2] becomes "3 0 2"; the position in the
        // row is the year.
        for (const auto& n : c.result["goalsPerYear"]) row += (row.empty() ? "" : " ") + std::to_string(n.get<int>());
        std::printf("| %s | %d | %s |\n", c.player.c_str(), c.seed, row.c_str());
    }
    std::printf(
        "\nLargest figures reached\n\n| player | seed | money | lowest money | fans | copies of a title | "
        "revenue of a title | company level | partner level | upkeep | years played |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const Career& c : careers) {
        const Json& r = c.result;
        std::printf("| %s | %d | %s | %s | %s | %s | %s | %d | %d | %s | %.2f |\n", c.player.c_str(), c.seed,
                    Sci(r["maxMoney"]).c_str(), Sci(r["minMoney"]).c_str(), Sci(r["maxFans"].get<double>()).c_str(),
                    Sci(r["maxTitleCopies"]).c_str(), Sci(r["maxTitleRevenue"]).c_str(),
                    r["maxCompanyLevel"].get<int>(), r["maxPartnerLevel"].get<int>(), Sci(r["maxUpkeep"]).c_str(),
                    r["yearsPlayed"].get<double>());
    }
    // Either kind of finding, a fault or an illegible figure, in any career clears this and
    // changes the closing sentence.
    bool sound = true;
    for (const Career& c : careers) {
        for (const auto& f : c.result["faults"]) {
            std::printf("FAULT %s seed %d: %s\n", c.player.c_str(), c.seed, f.get<std::string>().c_str());
            sound = false;
        }
        for (const auto& f : c.result["illegible"]) {
            std::printf("ILLEGIBLE %s seed %d: %s\n", c.player.c_str(), c.seed, f.get<std::string>().c_str());
            sound = false;
        }
    }
    std::printf("\n%s\n", sound ? "No count wrapped or went negative; every figure on screen was legible."
                                : "Some invariants broke (see above).");
}
}  // namespace

// Runs in two modes. With --one it plays a single career in this process and prints its JSON;
// otherwise it starts itself again with --one for each player and seed, then gathers the results
// into tables.
int main(int argc, char** argv) {
    std::string one, dataDir = "/tmp/solodev_long_game", self = argv[0];
    std::vector<std::string> players = {"newcomer", "skilled", "videos"}, seeds = {"1", "2", "3"};
    double years = 30;
    int seed = 1, jobs = 6;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--one")
            one = value;
        else if (flag == "--seed")
            seed = std::stoi(value);
        else if (flag == "--years")
            years = std::stod(value);
        else if (flag == "--data-dir")
            dataDir = value;
        else if (flag == "--seeds")
            seeds = Split(value);
        else if (flag == "--players")
            players = Split(value);
        else if (flag == "--jobs")
            jobs = std::max(1, std::stoi(value));
        else {
            std::cerr << "unknown option " << flag << '\n';
            return 2;
        }
    }
    // The child's mode. Error messages go to cerr because the parent reads this process's standard
    // output for the JSON.
    if (!one.empty()) {
        const auto kind = PlayerNamed(one);
        if (!kind) {
            std::cerr << "no player " << one << '\n';
            return 2;
        }
        LongGameOptions options;
        options.kind = *kind;
        options.seed = static_cast<uint64_t>(seed);
        options.years = years;
        options.dataDir = dataDir;
        std::cout << ToJson(PlayLongGame(options)).dump() << std::endl;
        return 0;
    }
    // The list is completed before the first launch, because the threads hold references to its
    // elements and a growing vector would move them. Three players with three seeds make nine
    // careers.
    std::vector<Career> careers;
    for (const auto& p : players)
        for (const auto& s : seeds) careers.push_back({p, std::stoi(s), {}});
    std::vector<std::future<void>> running;
    size_t next = 0;
    // Starts a thread that waits for one child process. Each thread writes to its own Career, so
    // the results need no lock; main reads them after the futures have been collected.
    auto launch = [&](Career& c) {
        return std::async(std::launch::async, [&c, &self, years, dataDir] {
            // A folder for each player and seed, such as newcomer_2, keeps careers that run at the
            // same time from sharing data.
            const std::string dir = dataDir + "/" + c.player + "_" + std::to_string(c.seed);
            const std::string command = self + " --one " + c.player + " --seed " + std::to_string(c.seed) +
                                        " --years " + std::to_string(years) + " --data-dir " + dir;
            const std::string out = Output(command);
            // Text printed ahead of the first brace is skipped. With exceptions turned off,
            // malformed JSON gives a discarded value, which main looks for after the last career.
            c.result = Json::parse(out.substr(out.find('{')), nullptr, false);
            std::cerr << "  " << c.player << " seed " << c.seed << " done\n";
        });
    };
    // Keeps up to `jobs` careers running, and waits for the oldest before starting another. With
    // nine careers and six jobs, six start at once and the seventh follows when the first has
    // ended, even if the second ended sooner. The get call also rethrows an exception from the
    // thread.
    while (next < careers.size() || !running.empty()) {
        while (next < careers.size() && static_cast<int>(running.size()) < jobs)
            running.push_back(launch(careers[next++]));
        running.front().get();
        running.erase(running.begin());
    }
    // A single career without a usable result ends the run with status 1 before the tables, since
    // PrintTables reads every result as an object.
    for (Career& c : careers)
        if (c.result.is_discarded() || !c.result.is_object()) {
            std::cerr << c.player << " seed " << c.seed << " gave no result\n";
            return 1;
        }
    PrintTables(careers, years);
    return 0;
}
