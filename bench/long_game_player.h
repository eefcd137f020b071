// Thirty in-game years played headless through the game's own panels by one of three kinds of player: the
// newcomer who keeps what the screens offer and does only what their hints say, the skilled player who matches
// the genre, prices and promotes well and grows the studio, and the player who also watches every video. The
// run notes the milestones, the goals earned each year and the largest figures reached, and checks every day
// that no count wrapped or went negative and that every figure on screen is legible.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class PlayerKind { Newcomer, Skilled, Videos };
const char* PlayerName(PlayerKind kind);
std::optional<PlayerKind> PlayerNamed(const std::string& name);

struct LongGameOptions {
    PlayerKind kind = PlayerKind::Newcomer;
    uint64_t seed = 1;
    double years = 30;
    std::filesystem::path dataDir;  // emptied first
};

struct LongGameResult {
    // In-game years (hours played / 8640) at which each milestone was first reached.
    std::optional<double> firstMillion, company, partner, abilitiesAt10, tenBillion, bankrupt, careerEnd;
    std::vector<int> goalsPerYear;  // goals earned during each in-game year
    int goalsEarned = 0, goalsShipped = 0;
    int titles = 0;
    double yearsPlayed = 0;
    // The largest figures the record reached.
    double maxMoney = 0, minMoney = 0, maxTitleCopies = 0, maxTitleRevenue = 0, maxUpkeep = 0;
    int64_t maxFans = 0;
    int maxCompanyLevel = 0, maxPartnerLevel = 0;
    // Year by year at each year's end: money and fans.
    std::vector<double> moneyByYear;
    std::vector<int64_t> fansByYear;
    // Every broken invariant: when and what (empty when the run was sound).
    std::vector<std::string> faults;
    // The figures seen on screen that were not legible (at most a few are kept).
    std::vector<std::string> illegible;
};

// Plays one career; the game scene is left and the data folder kept as the run left it.
LongGameResult PlayLongGame(const LongGameOptions& options);

// Whether a figure as a panel shows it is whole and legible: digits with at most one decimal point, an optional
// minus sign and one of the units the game writes after a number, nothing cut off.
bool LegibleFigure(const std::string& text);
