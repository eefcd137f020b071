// Achievement definitions (assets in Resources/Achievements): goals of six kinds, each kind its own class with
// its own requirement. A file's "Type" chooses the class, so a goal always carries the requirement its test reads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/items.h"

enum class AchievementType { 等级 = 0, 物品 = 1, 金币 = 2, 贸易 = 3, 事件 = 4, 时间 = 5 };
std::string NameOf(AchievementType type);
std::optional<AchievementType> AchievementTypeNamed(const std::string& name);

struct Achievement {
    std::string index;          // key of the goal and language key of its name
    std::string DescribeIndex;  // language key of the requirement text
    Sprite* Icon = nullptr;
    AchievementType Type;
    bool Finish = false;  // finished; restored at start-up from the record's map Achievement

    virtual ~Achievement() = default;

protected:
    explicit Achievement(AchievementType type) : Type(type) {}
};

struct LevelAchieve : Achievement {
    LevelAchieve() : Achievement(AchievementType::等级) {}
    int AmountRequire = 0;  // player level
};

struct ItemRequire {
    ::Item Item;
    int Amount = 0;
};

struct ItemAchieve : Achievement {
    ItemAchieve() : Achievement(AchievementType::物品) {}
    std::vector<ItemRequire> ItemRequireList;  // all needed at once
};

struct MoneyAchieve : Achievement {
    MoneyAchieve() : Achievement(AchievementType::金币) {}
    int AmountRequire = 0;  // yuan
};

struct TradeAchieve : Achievement {
    TradeAchieve() : Achievement(AchievementType::贸易) {}
    int AmountRequire = 0;  // never tested
};

struct EventAchieve : Achievement {
    EventAchieve() : Achievement(AchievementType::事件) {}
};

struct TimeAchieve : Achievement {
    TimeAchieve() : Achievement(AchievementType::时间) {}
    int AmountRequire = 0;  // in-game hours played
};

// Every goal of Resources/Achievements in file-name order; item requirements name items of the catalogue.
// Nothing is returned after a key defined twice (start-up stops with a message naming both files).
std::optional<std::vector<std::unique_ptr<Achievement>>> LoadAchievements(const ItemController* items);
