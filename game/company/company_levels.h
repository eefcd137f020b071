// The company's rules on the record: who may found one, what each level costs and brings, and what closing
// it returns to.
#pragma once

struct PlayerData;

// One row of the level table: the monthly fee and the fan and sales bonuses in percent, with the bonuses
// of the next level for display (0 at the top level).
struct CompanyLevelRow {
    int fee;
    int fans, fansNext;
    int sales, salesNext;
};

inline constexpr int kCompanyTopLevel = 10;
// The level as the company's screens show it: the count itself up to the top level, the top level beyond it
// (the count goes on past it with nothing changing, and the screen says the top is reached).
inline int ShownCompanyLevel(int level) { return level > kCompanyTopLevel ? kCompanyTopLevel : level; }
inline constexpr int kFoundingTitles = 3;
inline constexpr long long kFoundingFans = 3000;
inline constexpr double kFoundingMoney = 200000;

// The row of a level; a level above the table keeps the top row, one below it the first.
CompanyLevelRow CompanyLevel(int level);
// Sets the fee and the four bonus fields from the row of GongSi_Level.
void ApplyCompanyLevel(PlayerData& d);

bool EnoughTitles(const PlayerData& d);
bool EnoughFans(const PlayerData& d);
bool EnoughMoney(const PlayerData& d);
bool CanFoundCompany(const PlayerData& d);

// No company any more: level, fee, experience and bonuses as in a new game, no name.
void ResetCompany(PlayerData& d);
