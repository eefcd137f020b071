// Play statistics and the achievement goals they test. Each test walks the goals of one kind in load order and
// finishes every unfinished goal whose condition holds: it is marked, recorded in the record's map Achievement
// (so it stays finished after a restart) and announced in the message log once.
#pragma once

#include <memory>

#include "engine/registry.h"
#include "engine/widgets.h"
#include "game/core/player_data.h"
#include "game/progress/achievements.h"

class AchievementSync;

class StatisticController : public Singleton<StatisticController> {
public:
    SOLODEV_CLASS_NAME(StatisticController)
    StatisticController() = default;
    StatisticController(const StatisticController&) = delete;  // one per scene, never part of a template

    PlayerData* data = nullptr;                                      // taken at start-up, after the save is loaded
    OrderedMap<std::unique_ptr<Achievement>> AchievementDictionary;  // in load order
    AchievementSync* Sync = nullptr;                                 // the list refilled after each test (may be absent)
    Button* openButton = nullptr;  // opens the list; the notice of a goal reached does the same

    // Loads the goals and restores the finished marks the record keeps.
    void Init();
    void UpdateLevel();
    void UpdateItem();
    void UpdateMoney();
    // One in-game hour played (the clock calls it after each hour), then the time goals.
    void UpdateTime();
    // The time goals against the hours counted so far, counting none.
    void TestTime();
    void UpdateTrade();
    void UpdateEvent();
    void UpdateListener();
    // Progress of a goal towards its requirement, for its bar (not clamped; a requirement of 0 is full).
    float CheckProgress(const Achievement& Achieve) const;

private:
    template <class Kind, class Condition>
    void TestGoals(AchievementType type, Condition&& holds);
    void FinishGoal(Achievement& goal);
};
