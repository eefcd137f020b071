// Achievement definitions (assets in Resources/Achievements): goals of several kinds, each kind its own class with
// its own requirement. A file's "Type" chooses the class, so a goal always carries the requirement its test reads.
// A goal may carry items as its reward ("Reward"), given when it is reached.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/items.h"

struct PlayerData;

enum class AchievementType {
    等级 = 0,
    物品 = 1,
    金币 = 2,
    贸易 = 3,
    事件 = 4,
    时间 = 5,
    // The kinds of a career's goals, each a figure of the record measured against the requirement (MeasureOf).
    作品 = 6,   // titles released
    评分 = 7,   // the best rating of a title released
    销量 = 8,   // copies sold by the title on sale
    粉丝 = 9,   // fans
    公司 = 10,  // the company's level (0 without a company)
    伴侣 = 11,  // 1 with a partner, and 1 more for each level of the partner (0 without one)
    能力 = 12,  // the lowest of the four ability levels
    精通 = 13,  // the lowest mastery of the five genres
};
std::string NameOf(AchievementType type);
std::optional<AchievementType> AchievementTypeNamed(const std::string& name);

struct ItemRequire {
    ::Item Item;
    int Amount = 0;
};

struct Achievement {
    std::string index;          // key of the goal and language key of its name
    std::string DescribeIndex;  // language key of the requirement text
    Sprite* Icon = nullptr;
    AchievementType Type;
    bool Finish = false;              // finished; restored at start-up from the record's map Achievement
    std::vector<ItemRequire> Reward;  // items given when the goal is reached

    virtual ~Achievement() = default;

protected:
    explicit Achievement(AchievementType type) : Type(type) {}
};

struct LevelAchieve : Achievement {
    LevelAchieve() : Achievement(AchievementType::等级) {}
    int AmountRequire = 0;  // player level
};

struct ItemAchieve : Achievement {
    ItemAchieve() : Achievement(AchievementType::物品) {}
    std::vector<ItemRequire> ItemRequireList;  // all needed at once
};

struct MoneyAchieve : Achievement {
    MoneyAchieve() : Achievement(AchievementType::金币) {}
    double AmountRequire = 0;  // yuan (a career's goals go far beyond the range of an int)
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

// A goal of one of the career's kinds: the figure its kind measures must reach the requirement.
struct MeasureAchieve : Achievement {
    explicit MeasureAchieve(AchievementType type) : Achievement(type) {}
    double AmountRequire = 0;
};
bool IsMeasureKind(AchievementType type);
// The figure a career's kind measures in the record, as its goals compare it.
double MeasureOf(const PlayerData& d, AchievementType type);

// Why no play can earn the goal, or "" when some can: a kind that is never tested, a requirement beyond what the
// record can hold (money is finite, fans a 64-bit count, abilities and genres stop at 10, a rating at 16.5), or
// items that neither the shop nor any goal's reward brings in that number (items come only as rewards).
std::string WhyUnreachable(const Achievement& goal, const std::vector<const Achievement*>& all);

// Every goal of Resources/Achievements in file-name order; item requirements name items of the catalogue.
// Nothing is returned after a key defined twice (start-up stops with a message naming both files).
std::optional<std::vector<std::unique_ptr<Achievement>>> LoadAchievements(const ItemController* items);
