// Play statistics and the achievement goals they test. Each test walks the goals of one kind in load order and
// finishes every unfinished goal whose condition holds: it is marked, recorded in the record's map Achievement
// (so it stays finished after a restart), announced in the message log once, and its reward items are given.
// Besides the calls of the rules that change a quantity, every frame tests the goals whose quantity changed since
// the frame before (money spent and earned by any rule, fans, titles, levels), so no goal waits for the list.
#pragma once

#include <array>
#include <memory>
#include <vector>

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
    AchievementSync* Sync = nullptr;  // the list refilled after each test (may be absent)
    Button* openButton = nullptr;     // opens the list; the notice of a goal reached does the same

    // Loads the goals and restores the finished marks the record keeps.
    void Init();
    void UpdateLevel();
    void UpdateItem();
    void UpdateMoney();
    // The goals of the career's kinds (titles, ratings, copies, fans, company, partner, abilities, genres).
    void UpdateMeasures();
    // The goals whose quantity changed since the last frame.
    void Update() override;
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
    // The reward items of the goals just reached, given once the walk over the goals is done.
    void GiveRewards();
    std::vector<const Achievement*> rewardsDue_;
    // The fields the goals read, at the last frame's look (on the stack: a frame allocates nothing).
    using Seen = std::array<double, 11>;
    Seen seen_{};
    bool seenAny_ = false;
};
