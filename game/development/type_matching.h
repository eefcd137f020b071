// The type-matching score: the allocation compared with the genre's ideal (grade, verdict, four ability
// scores), and the allocation texts of the set-up page.
#pragma once

#include <array>
#include <string>

#include "engine/registry.h"
#include "engine/widgets.h"

struct PlayerData;

// Score of one ability at level 1..10, matched or not; nothing for another level.
bool AbilityScore(int level, bool matched, double* score);
// Whether the allocation remembered for the genre at `genre` (0..4) is the genre's ideal, ability by ability:
// art, story, technique, music. All false for another index.
std::array<bool, 4> AllocationMatches(const PlayerData& d, int genre);
// Verdict of a match grade 0..4; empty for another grade.
std::string VerdictOf(int grade);

class NengLiColor : public StaticScript<NengLiColor> {
public:
    SOLODEV_CLASS_NAME(NengLiColor)

    PlayerData* data = nullptr;
    // The set-up page's allocation texts and the values they show.
    Text* MeishuText = nullptr;
    Text* JuqingText = nullptr;
    Text* JiqiaoText = nullptr;
    Text* YinyueText = nullptr;
    double MeishuNum = 0, JuqingNum = 0, JiqiaoNum = 0, YinyueNum = 0;

    GameObject* AllocationHint = nullptr;  // says that a value of 0 matches nothing, while one is 0

    void Dapeifenshu();
    void PanduanYanse();
    // The hint shows exactly while one of the four values the page shows is 0.
    void ShowAllocationHint();
};

// The set-up page's line about a genre's remembered allocation: the four values and how many are its best, or
// that the genre was never made.
std::string RememberedAllocationText(const PlayerData& d, int genre);
