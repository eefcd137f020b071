// The game scene with the progress controllers at hand: the message log, the goals (shipped or made by the
// test) and the two lists.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/global_controller.h"
#include "game/core/message_log.h"
#include "game/core/player_data.h"
#include "game/progress/achievement_list.h"
#include "game/progress/items.h"
#include "game/progress/statistics.h"
#include "support/game_fixture.h"

class ProgressTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }

public:  // the helpers are used inside case tables too
    StatisticController& Stats() const { return *StatisticController::Instance(); }
    ItemController& Items() const { return *ItemController::Instance(); }
    AchievementSync& List() const { return *Stats().Sync; }

    std::string Log() const { return std::string(MSGcontroller::Instance()->LogText()); }
    // How often the log holds `part` (every entry, also those the panel shows as one run).
    int InLog(const std::string& part) const {
        const std::string text = Log();
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
    // The announcement of a goal whose key has no text (the log shows the key).
    static std::string Announced(const std::string& key) { return "达成成就：" + key + "！"; }

    // A goal of kind K with the key and, for kinds that have one, the requirement.
    template <class K>
    static std::unique_ptr<Achievement> Goal(const std::string& key, int amount = 0) {
        auto goal = std::make_unique<K>();
        goal->index = key;
        if constexpr (requires { goal->AmountRequire; }) goal->AmountRequire = amount;
        return goal;
    }
    // An item goal needing each (item key, count) of the list at once.
    std::unique_ptr<Achievement> ItemGoal(const std::string& key,
                                          const std::vector<std::pair<std::string, int>>& needs) {
        auto goal = std::make_unique<ItemAchieve>();
        goal->index = key;
        for (auto& [item, amount] : needs) goal->ItemRequireList.push_back({*Items().GetItemFromIndex(item), amount});
        return goal;
    }
    // Replaces the shipped goals with these, in this order.
    void UseGoals(std::vector<std::unique_ptr<Achievement>> goals) {
        Stats().AchievementDictionary = {};
        for (auto& goal : goals) {
            const std::string key = goal->index;
            Stats().AchievementDictionary[key] = std::move(goal);
        }
    }
    Achievement& GoalOf(const std::string& key) const { return **Stats().AchievementDictionary.find(key); }
};
