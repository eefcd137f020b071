// The achievement list: one cell per goal with its icon, name, requirement, progress bar and finished mark.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/widgets.h"

class AchievementSync : public Script<AchievementSync> {
public:
    SOLODEV_CLASS_NAME(AchievementSync)

    GameObject* Root = nullptr;             // parent of the cells
    GameObject* AchievementCell = nullptr;  // one cell: "IconBG", "IconBGD", "Name", "Require",
                                            // "ProgressBG"/"ProgressBar" (and "Percent", "FinishMark")
    std::vector<GameObject*> InstanceList;  // the cells made so far
    Text* Summary = nullptr;                // goals reached of all, "3 / 15" (optional)

    // Opening the list: every goal is tested against the game as it stands (no hour is counted), then listed.
    void onEnable();
    void Refresh();
    // After a test of the goals (every clock hour): the list is filled again if it is on screen; a hidden list is
    // filled when it opens.
    void RefreshIfShown();
};
