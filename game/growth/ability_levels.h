// Ability levels raised by study: one attempt costs the ability's price and 20 stamina and gives 5..24
// experience; 100 experience make a level. Each saves unless a development run is in progress.
#pragma once

struct PlayerData;

void MeishuShengji(PlayerData& d);
void JuqingShengji(PlayerData& d);
void JiqiaoShengji(PlayerData& d);
void YinyueShengji(PlayerData& d);
