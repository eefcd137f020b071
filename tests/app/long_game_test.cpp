// A few in-game years of the long game's three players through the game's panels (bench/long_game runs thirty):
// no count wraps or turns negative, every figure on screen is legible, every goal can be earned, and the newcomer
// who does what the screens say is not bankrupt after its first year.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "long_game_player.h"

namespace {
LongGameResult Play(PlayerKind kind, double years) {
    LongGameOptions options;
    options.kind = kind;
    options.years = years;
    options.seed = 7;
    options.dataDir = std::filesystem::temp_directory_path() /
                      ("solodev_long_game_" + std::to_string(::getpid()) + "_" + PlayerName(kind));
    LongGameResult result = PlayLongGame(options);
    std::filesystem::remove_all(options.dataDir);
    return result;
}

void ExpectSound(const LongGameResult& r, double years) {
    for (const std::string& fault : r.faults) ADD_FAILURE() << fault;
    for (const std::string& figure : r.illegible) ADD_FAILURE() << "illegible: " << figure;
    EXPECT_GE(r.yearsPlayed, years - 0.01);
    EXPECT_GE(r.goalsShipped, 30);
    EXPECT_GE(r.maxFans, 0);
}

TEST(LongGameTest, TheNewcomerSurvivesItsFirstYearFollowingTheScreens) {
    const LongGameResult r = Play(PlayerKind::Newcomer, 1);
    EXPECT_FALSE(r.bankrupt) << "bankrupt after " << r.bankrupt.value_or(0) << " years";
    ExpectSound(r, 1);
    EXPECT_GT(r.moneyByYear.back(), 100000) << "the newcomer ends its first year with more than it started with";
    EXPECT_GT(r.goalsEarned, 0);
}

TEST(LongGameTest, TheSkilledPlayersFirstYear) {
    const LongGameResult r = Play(PlayerKind::Skilled, 1);
    ExpectSound(r, 1);
    EXPECT_TRUE(r.company) << "a company within the first year";
    EXPECT_GE(r.goalsEarned, 10);
}

TEST(LongGameTest, TheVideoPlayersFirstYear) {
    const LongGameResult r = Play(PlayerKind::Videos, 1);
    ExpectSound(r, 1);
    EXPECT_TRUE(r.abilitiesAt10);
    EXPECT_GT(r.maxMoney, 1e10);
}
}  // namespace
