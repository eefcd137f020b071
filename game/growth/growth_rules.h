// What the study window's controllers share: the record fields behind each ability and genre row, the two
// price tables, and the save that follows a study step.
#pragma once

#include <string>

#include "game/core/player_data.h"
#include "game/growth/experience_bars.h"

class StudyMainTypeController;

inline constexpr int kStudyStamina = 20;  // stamina taken by every study attempt
inline constexpr int kMaxStudyLevel = 10;

// One ability: art, story, technique, music (ability index 0..3).
struct AbilityRow {
    const char* toggleName;  // object name of its toggle on the ability tab
    const char* nameKey;     // language key of its name
    const char* picture;     // resource path of its cover
    int PlayerData::*level;
    int PlayerData::*experience;
    int PlayerData::*experiencePerLevel;
    double PlayerData::*price;
    void (*study)(PlayerData&);
    void (JingYanTiao::*numberText)();
};

// One genre (cell number 0..4).
struct GenreRow {
    const char* key;
    int PlayerData::*experience;
    int PlayerData::*experiencePerLevel;
    double PlayerData::*price;
    void (JingYanTiao::*numberText)();
    std::string StudyMainTypeController::*picture;  // its picture path field
};

// nullptr outside 0..3.
const AbilityRow* AbilityAt(int index);
// nullptr for a key that is none of the five genres.
const GenreRow* GenreRowOf(const std::string& key);

// Price of the next study at level 1..10: abilities 10000 at level 1, then 20000 x level; genres 10000 x level.
double AbilityStudyPrice(int level);
double GenreStudyPrice(int level);
// Sets the study price of each ability whose level is 1..10 from the table (repairs stale saved prices).
void RepriceAbilities(PlayerData& d);
