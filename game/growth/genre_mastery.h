// Genre mastery raised by study or by a rewarded video.
#pragma once

#include <string>

struct PlayerData;

// One study attempt for the genre key; a key not yet in the map is entered at level `amount`.
void LevelMainTypeInformation(PlayerData& d, const std::string& index, int amount);
// A record's first visit to the game (FirstStudy not yet set) enters the five genres at level 1.
void EnterFirstGenres(PlayerData& d);
// Requests a rewarded video that raises the genre by `amount` levels (up to 10) when it completes.
void Guagngao_LevelMainTypeInformation(PlayerData& d, const std::string& index, int amount);
