// The study window's level-up buttons: study and video for the selected ability and the selected genre.
#pragma once

#include "engine/object.h"

struct PlayerData;

class StudyLevel : public Script<StudyLevel> {
public:
    SOLODEV_CLASS_NAME(StudyLevel)

    PlayerData* data = nullptr;  // taken from GlobalController at each press

    void NengLiLevel();           // studies the selected ability
    void Nengli_click();          // a video for the selected ability
    void LevelButton();           // studies the selected genre
    void Guanggao_LevelButton();  // a video for the selected genre

private:
    // The video's reward for ability `index`: one level, whatever is selected when it arrives.
    static void AbilityVideoReward(int index);
};
