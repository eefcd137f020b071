// The record's inventory: adding items (announced, tested against the item goals, listed).
#include "game/progress/inventory.h"

#include "engine/saturating.h"
#include "game/core/controller_call.h"
#include "game/core/language.h"
#include "game/core/message_log.h"
#include "game/core/player_data.h"
#include "game/core/text_format.h"
#include "game/progress/items.h"
#include "game/progress/statistics.h"

void AdditemToInventory(PlayerData& d, const std::string& index, int amount) {
    if (!d.Inventory) d.Inventory.emplace();  // a save without the map reads as null
    int& count = (*d.Inventory)[index];
    count = SaturatingAdd(count, amount);
    With<MSGcontroller>([&](auto& log) {
        log.AddMsg(FormatMessage(LanguageController::GetLocalT("MSG_GetItem"),
                                 {std::to_string(amount), LanguageController::GetLocalT(index)}));
    });
    With<StatisticController>([](auto& c) { c.UpdateItem(); });
    With<ItemController>([](auto& c) { c.RefreshUI(); });
}
