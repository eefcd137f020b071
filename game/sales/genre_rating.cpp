// The chosen main genre's part of a title's rating.
#include "game/core/player_data.h"

void PlayerData::MainTypePingFenQuZhi(const std::string& amount) {
    if (!MainTypeInformation) return;
    if (const int* level = MainTypeInformation->find(amount)) MainTypeLevelNow = *level * 1.5;
}

void PlayerData::AMainTypeShowMaiFenShu(const std::string& amount) {
    if (!MainTypeInformation) return;
    if (const int* level = MainTypeInformation->find(amount)) AMainTypeShowMai = *level * 0.5;
}
