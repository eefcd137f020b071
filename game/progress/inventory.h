// The record's inventory as play fills it.
#pragma once

#include <string>

struct PlayerData;

// The one way items come in: adds `amount` of the item `index` (a record without the map gets one), announces
// them in the message log, tests the item goals and refreshes the inventory list.
void AdditemToInventory(PlayerData& d, const std::string& index, int amount);
