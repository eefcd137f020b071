// What the study window shows about the row in hand: the detail card beside each list, the max-level tag of a
// row, and the line reporting the last study step or video reward.
#pragma once

#include <string>

#include "engine/registry.h"
#include "engine/widgets.h"

// The detail card of one tab: the selected row's picture, name and level, and that tab's study and video
// buttons, greyed and labelled as maxed at the top level (they stay clickable and then change nothing).
class StudySelection : public Script<StudySelection> {
public:
    SOLODEV_CLASS_NAME(StudySelection)

    Image* picture = nullptr;
    Text* name = nullptr;
    Text* level = nullptr;
    GameObject* maxBadge = nullptr;
    Button* study = nullptr;
    Button* video = nullptr;
    std::string studyLabel, videoLabel;  // the buttons' labels below the top level

    void Show(const std::string& rowName, const std::string& picturePath, int rowLevel);
};

// Shows or hides the max-level tag ("Image/MaxTag") of a genre cell or an ability row.
void ShowMaxTag(GameObject* row, int level);

// The line under the detail cards; hidden whenever the window opens.
class StudyNotice : public StaticScript<StudyNotice> {
public:
    SOLODEV_CLASS_NAME(StudyNotice)

    Text* line = nullptr;
    Button* openButton = nullptr;  // the study button: what the notice of a level gained opens

    void Show(const std::string& text);

    // What one study attempt did to a row (name, level and experience before and after), told in the line.
    // An attempt that changed nothing says nothing: the shortfall prompt has spoken.
    static void ReportStudy(const std::string& rowName, int levelBefore, int experienceBefore, int levelAfter,
                            int experienceAfter, int experiencePerLevel);
    // A press at the top level.
    static void ReportMaxLevel(const std::string& rowName);
    // A video reward: the line, and the message log, since the window may have been left meanwhile.
    static void ReportVideoLevel(const std::string& rowName, int level);
};
