/*
 * Builds the player's record from the field list, whose macro supplies the count, the names and
 * the new-game values, and gives small helpers to change and query it.
 */
#include "game/core/player_data.h"

#include <string_view>

#include "engine/saturating.h"

namespace {

// Each field expands to +1, so the sum is the number of fields and adding or removing one must
// also change the 186 below.
#define PLAYER_DATA_COUNT(type, name, fresh, loaded) +1
constexpr int kFieldCount = 0 PLAYER_DATA_FIELDS(PLAYER_DATA_COUNT);
#undef PLAYER_DATA_COUNT

#define PLAYER_DATA_NAME(type, name, fresh, loaded) #name,
constexpr std::string_view kFieldNames[] = {PLAYER_DATA_FIELDS(PLAYER_DATA_NAME)};
#undef PLAYER_DATA_NAME

// The save file depends on this exact list; a slip in it would silently change the file.
static_assert(kFieldCount == 186);
static_assert(kFieldNames[0] == "jiqiao_bug");
static_assert(kFieldNames[kFieldCount - 1] == "AjiageDengji");

}  // namespace

PlayerData::PlayerData() = default;

PlayerData::PlayerData(const std::string& playerName) {
// The parameter playerName is used inside the list, as the new-game value of Name.
#define PLAYER_DATA_NEW_GAME(type, name, fresh, loaded) name = fresh;
    PLAYER_DATA_FIELDS(PLAYER_DATA_NEW_GAME)
#undef PLAYER_DATA_NEW_GAME
}

void PlayerData::ShowDateTime(int amount) { DateTime_Ri = SaturatingAdd(DateTime_Ri, amount); }

void PlayerData::CurrentTimeFunction(int amount) { CurrentTime = SaturatingAdd(CurrentTime, amount); }

// A missing inventory or key gives false even for an Amount of 0, although GetItemAmount returns 0
// there.
bool PlayerData::IsEnough(const std::string& Index, int Amount) const {
    if (!Inventory) return false;
    const int* count = Inventory->find(Index);
    return count != nullptr && *count >= Amount;
}

int PlayerData::GetItemAmount(const std::string& Index) const {
    const int* count = Inventory ? Inventory->find(Index) : nullptr;
    return count ? *count : 0;
}

// Replaces the value rather than adding to it, as SecondTypeC does.
void PlayerData::MainTypeC(int amount) { MainTypes = amount; }

void PlayerData::SecondTypeC(int amount) { SecondTypes = amount; }

void PlayerData::MainTypePingFenQuZhi(const std::string& amount) {
    if (!MainTypeInformation) return;
    // Level 3 gives 4.5; without the map or the key the earlier value stays.
    if (const int* level = MainTypeInformation->find(amount)) MainTypeLevelNow = *level * 1.5;
}

void PlayerData::AMainTypeShowMaiFenShu(const std::string& amount) {
    if (!MainTypeInformation) return;
    if (const int* level = MainTypeInformation->find(amount)) AMainTypeShowMai = *level * 0.5;
}

// Leaves the record unchanged: with GamesaveNum at 7 it returns 8.
int OnSaleNumber(const PlayerData& d) { return SaturatingAdd(d.GamesaveNum, 1); }
