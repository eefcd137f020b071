#include "game/progress/achievements.h"

#include <utility>

#include "engine/log.h"
#include "engine/resources.h"
#include "game/core/definition_folder.h"
#include "game/core/enum_names.h"

namespace {
constexpr EnumNames<AchievementType, 6> kTypeNames{{{AchievementType::等级, "等级"},
                                                    {AchievementType::物品, "物品"},
                                                    {AchievementType::金币, "金币"},
                                                    {AchievementType::贸易, "贸易"},
                                                    {AchievementType::事件, "事件"},
                                                    {AchievementType::时间, "时间"}}};

using Goal = std::unique_ptr<Achievement>;

// A goal with a whole-number requirement "AmountRequire".
template <class Kind>
Goal WithAmount(const nlohmann::json& json) {
    const auto amount = definitions::WholeNumber(json, "AmountRequire");
    if (!amount) return nullptr;
    auto goal = std::make_unique<Kind>();
    goal->AmountRequire = *amount;
    return goal;
}

// "ItemRequireList": [{"Item": item key, "Amount": count}, ...]; every item must be in the catalogue.
Goal WithItems(const nlohmann::json& json, const ItemController* items, const std::string& file) {
    auto goal = std::make_unique<ItemAchieve>();
    auto list = json.find("ItemRequireList");
    if (list == json.end()) return goal;
    if (!list->is_array()) return nullptr;
    for (const auto& entry : *list) {
        if (!entry.is_object()) return nullptr;
        const auto key = definitions::Text(entry, "Item");
        const auto amount = definitions::WholeNumber(entry, "Amount");
        if (!key || !amount) return nullptr;
        const Item* item = items ? items->GetItemFromIndex(*key) : nullptr;
        if (!item) {
            Debug::LogWarning(file + " needs the item \"" + *key + "\", which Resources/Item does not define");
            return nullptr;
        }
        goal->ItemRequireList.push_back({*item, *amount});
    }
    return goal;
}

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
    }
    if (!goal) return std::nullopt;
    goal->index = *index;
    goal->DescribeIndex = definitions::Text(json, "DescribeIndex").value_or("");
    if (const auto icon = definitions::Text(json, "Icon")) goal->Icon = Resources::LoadSprite(*icon);
    return goal;
}
}  // namespace

std::string NameOf(AchievementType type) { return NameIn(kTypeNames, type); }

std::optional<AchievementType> AchievementTypeNamed(const std::string& name) { return ValueNamed(kTypeNames, name); }

std::optional<std::vector<Goal>> LoadAchievements(const ItemController* items) {
    return definitions::Load<Goal>(
        "Achievements", "achievement",
        "{\"index\": text, \"Type\": 等级|物品|金币|贸易|事件|时间, \"AmountRequire\": whole number or "
        "\"ItemRequireList\": [{\"Item\": item key, \"Amount\": whole number}]}",
        [&](const nlohmann::json& json, const std::string& file) { return ParseGoal(json, items, file); },
        [](const Goal& goal) { return goal->index; });
}
