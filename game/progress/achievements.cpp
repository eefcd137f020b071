/*
 * Turns the definitions in Resources/Achievements into typed goals, and tells what a goal measures
 * and whether it can be reached. LoadAchievements passes each JSON object to ParseGoal, which
 * picks the class from "Type", reads the requirement through WithAmount or WithItems, and then the
 * reward and texts; a failed step rejects the definition. MeasureOf takes the career's figures
 * from PlayerData, and WhyUnreachable compares a requirement with the most such a figure can be.
 * Its casts are unchecked and rely on Type matching the goal's class, which ParseGoal and the
 * constructors ensure.
 */
#include "game/progress/achievements.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/log.h"
#include "engine/resources.h"
#include "game/core/definition_folder.h"
#include "game/core/enum_names.h"
#include "game/core/player_data.h"

namespace {
// Read in both directions: NameOf turns a type into its text, and AchievementTypeNamed turns the
// text of a file's "Type" into a type. A new kind needs a row here and a larger count.
constexpr EnumNames<AchievementType, 14> kTypeNames{{{AchievementType::等级, "等级"},
                                                     {AchievementType::物品, "物品"},
                                                     {AchievementType::金币, "金币"},
                                                     {AchievementType::贸易, "贸易"},
                                                     {AchievementType::事件, "事件"},
                                                     {AchievementType::时间, "时间"},
                                                     {AchievementType::作品, "作品"},
                                                     {AchievementType::评分, "评分"},
                                                     {AchievementType::销量, "销量"},
                                                     {AchievementType::粉丝, "粉丝"},
                                                     {AchievementType::公司, "公司"},
                                                     {AchievementType::伴侣, "伴侣"},
                                                     {AchievementType::能力, "能力"},
                                                     {AchievementType::精通, "精通"}}};

using Goal = std::unique_ptr<Achievement>;

// A goal with the requirement "AmountRequire" of the kind's type: a whole number for a level, hours or a trade,
// any finite number for money and the career's kinds (fans and copies go far beyond an int).
template <class Kind, class... Type>
Goal WithAmount(const nlohmann::json& json, Type... type) {
    using Amount = decltype(Kind(type...).AmountRequire);
    // Held as a double for both branches; an int fits into it exactly, so the cast back loses
    // nothing.
    std::optional<double> amount;
    if constexpr (std::is_integral_v<Amount>) {
        if (const auto whole = definitions::WholeNumber(json, "AmountRequire")) amount = *whole;
    } else {
        amount = definitions::Number(json, "AmountRequire");
    }
    // Null makes ParseGoal reject the definition, so a goal never runs with the default
    // requirement of 0 because its amount was unreadable.
    if (!amount) return nullptr;
    auto goal = std::make_unique<Kind>(type...);
    goal->AmountRequire = static_cast<Amount>(*amount);
    return goal;
}

// A list of items [{"Item": item key, "Amount": count}, ...] under `member` (none when it is absent); every
// item must be in the catalogue. False for a list that is not one.
bool ReadItems(const nlohmann::json& json, const char* member, const ItemController* items, const std::string& file,
               std::vector<ItemRequire>& out) {
    auto list = json.find(member);
    if (list == json.end()) return true;
    if (!list->is_array()) return false;
    for (const auto& entry : *list) {
        if (!entry.is_object()) return false;
        const auto key = definitions::Text(entry, "Item");
        const auto amount = definitions::WholeNumber(entry, "Amount");
        if (!key || !amount) return false;
        // Without a catalogue every item counts as unknown, and a definition that names one is
        // rejected.
        const Item* item = items ? items->GetItemFromIndex(*key) : nullptr;
        if (!item) {
            Debug::LogWarning(file + " needs the item \"" + *key + "\", which Resources/Item does not define");
            return false;
        }
        // Stores a copy of the catalogue's item. Entries added before a later one fails stay in
        // out, so callers must drop the goal when the result is false.
        out.push_back({*item, *amount});
    }
    return true;
}

// An absent "ItemRequireList" is accepted and leaves the list empty; a malformed list or an
// unknown item gives null.
Goal WithItems(const nlohmann::json& json, const ItemController* items, const std::string& file) {
    auto goal = std::make_unique<ItemAchieve>();
    return ReadItems(json, "ItemRequireList", items, file, goal->ItemRequireList) ? std::move(goal) : nullptr;
}

// The index, a known type and a valid requirement are compulsory. The reward, "DescribeIndex" and
// "Icon" may be absent, but a reward that is present must be valid.
std::optional<Goal> ParseGoal(const nlohmann::json& json, const ItemController* items, const std::string& file) {
    const auto index = definitions::Text(json, "index");
    const auto typeName = definitions::Text(json, "Type");
    if (!index || index->empty() || !typeName) return std::nullopt;
    const auto type = AchievementTypeNamed(*typeName);
    if (!type) return std::nullopt;
    Goal goal;
    switch (*type) {
        case AchievementType::等级: goal = WithAmount<LevelAchieve>(json); break;
        case AchievementType::物品: goal = WithItems(json, items, file); break;
        case AchievementType::金币: goal = WithAmount<MoneyAchieve>(json); break;
        case AchievementType::贸易: goal = WithAmount<TradeAchieve>(json); break;
        case AchievementType::事件: goal = std::make_unique<EventAchieve>(); break;
        case AchievementType::时间: goal = WithAmount<TimeAchieve>(json); break;
        case AchievementType::作品:
        case AchievementType::评分:
        case AchievementType::销量:
        case AchievementType::粉丝:
        case AchievementType::公司:
        case AchievementType::伴侣:
        case AchievementType::能力:
        // The eight career kinds share one class, so the type has to be passed on to tell them
        // apart.
        case AchievementType::精通: goal = WithAmount<MeasureAchieve>(json, *type); break;
    }
    // The goal is tested first because the reward is read straight into it.
    if (!goal || !ReadItems(json, "Reward", items, file, goal->Reward)) return std::nullopt;
    goal->index = *index;
    goal->DescribeIndex = definitions::Text(json, "DescribeIndex").value_or("");
    if (const auto icon = definitions::Text(json, "Icon")) goal->Icon = Resources::LoadSprite(*icon);
    return goal;
}
}  // namespace

std::string NameOf(AchievementType type) { return NameIn(kTypeNames, type); }

// Relies on the numbering of the enum: the career's kinds start at 作品 = 6, and any kind numbered
// above it counts as one of them.
bool IsMeasureKind(AchievementType type) { return static_cast<int>(type) >= static_cast<int>(AchievementType::作品); }

double MeasureOf(const PlayerData& d, AchievementType type) {
    switch (type) {
        case AchievementType::作品: return d.GamesaveNum;
        case AchievementType::评分: {
            // The archive keeps a rating of at most 10; the title on sale counts with its whole rating.
            double best = d.ShiFouZhengZaiFaShou ? d.DangQianZuoPinPingFen : 0;
            // The search starts from the title on sale, or from 0, so an empty archive needs no
            // special case.
            for (const auto& info : d.mInfoList) best = std::max(best, info.GamePingFen);
            return best;
        }
        // Counts only while a title is on sale and is 0 otherwise, so this figure can fall.
        case AchievementType::销量: return d.ShiFouZhengZaiFaShou ? d.HouXuZongMaiChujiaNum : 0;
        case AchievementType::粉丝: return static_cast<double>(d.Fans_Num);
        case AchievementType::公司: return d.GongSi ? d.GongSi_Level : 0;
        // A partner at level 3 gives 4, and level 0 still gives 1, which sets it apart from having
        // no partner.
        case AchievementType::伴侣: return d.Qinglv ? 1.0 + d.QinglvLevel : 0;
        // The weakest ability decides: levels 7, 4, 9 and 6 give 4.
        case AchievementType::能力: return std::min({d.PlayerMeiShu, d.PlayerJuQing, d.PlayerJiQiao, d.playerYinYue});
        case AchievementType::精通: {
            // Without this test an empty map would return the starting value 10 and pass for full
            // mastery.
            if (!d.MainTypeInformation || d.MainTypeInformation->empty()) return 0;
            int lowest = 10;
            for (const auto& [genre, level] : *d.MainTypeInformation) lowest = std::min(lowest, level);
            return lowest;
        }
        default: return 0;
    }
}

std::optional<AchievementType> AchievementTypeNamed(const std::string& name) { return ValueNamed(kTypeNames, name); }

// Tests the kind first, then the amount. The list in all may include the goal itself, which is
// recognised by its address.
std::string WhyUnreachable(const Achievement& goal, const std::vector<const Achievement*>& all) {
    // The best rating there is: mastery 10 (15) and four matched abilities at 10 (12), halved, and the desktop's 3.
    constexpr double kBestRating = (15 + 4 * 3.0) * 0.5 + 3;
    constexpr double kLargestCount = 9223372036854775807.0, kLargestInt = 2147483647.0;
    switch (goal.Type) {
        case AchievementType::等级: return "the player's level rises only through the debug key";
        case AchievementType::贸易:
        case AchievementType::事件: return "goals of this kind are never tested";
        case AchievementType::物品: {
            const auto& items = static_cast<const ItemAchieve&>(goal).ItemRequireList;
            for (const ItemRequire& need : items) {
                int given = 0;
                for (const Achievement* other : all)
                    if (other != &goal)
                        for (const ItemRequire& reward : other->Reward)
                            if (reward.Item.Index == need.Item.Index) given += reward.Amount;
                if (given < need.Amount) return "no goal's reward brings " + need.Item.Index + " in that number";
            }
            return "";
        }
        case AchievementType::时间:
        case AchievementType::金币: return "";
        default: break;
    }
    // All types outside the career's kinds have returned above, so the goal is a MeasureAchieve
    // here.
    const double need = static_cast<const MeasureAchieve&>(goal).AmountRequire;
    double most = 0;
    switch (goal.Type) {
        case AchievementType::评分: most = kBestRating; break;
        case AchievementType::能力:
        case AchievementType::精通: most = 10; break;
        case AchievementType::粉丝: most = kLargestCount; break;
        case AchievementType::销量: most = 3.4028234663852886e38; break;  // the 32-bit float of the copies
        // MeasureOf adds 1 to the partner's level, so the limit is one above the largest int.
        case AchievementType::伴侣: most = kLargestInt + 1; break;
        // Titles released and the company's level end up here and are limited by the range of an
        // int.
        default: most = kLargestInt; break;
    }
    // A requirement equal to the limit can still be met: a rating of 16.5 passes and 17 is
    // reported.
    return need > most ? "the requirement is beyond what the record can hold" : "";
}

std::optional<std::vector<Goal>> LoadAchievements(const ItemController* items) {
    // The last function supplies each goal's index as its key, by which a goal defined twice is
    // found.
    return definitions::Load<Goal>(
        "Achievements", "achievement",
        "{\"index\": text, \"Type\": 等级|物品|金币|贸易|事件|时间|作品|评分|销量|粉丝|公司|伴侣|能力|精通, "
        "\"AmountRequire\": number or \"ItemRequireList\": [{\"Item\": item key, \"Amount\": whole number}], "
        "\"Reward\": [{\"Item\": item key, \"Amount\": whole number}] (optional)}",
        [&](const nlohmann::json& json, const std::string& file) { return ParseGoal(json, items, file); },
        [](const Goal& goal) { return goal->index; });
}
