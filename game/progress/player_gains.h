// The player's money and experience as gifts change them (the debug key Q): each gain is announced in the message
// log and tested against the goals at once.
#pragma once

struct PlayerData;

// Adds `amount` yuan, or takes it when negative; a sum the cash cannot pay is refused (false) and nothing
// changes. The ledger books it, and the top bar shows the new cash.
bool ChangeMoney(PlayerData& d, int amount);
// Adds experience; each level reached raises the next level's experience to level³ + 50.
void GetXP(PlayerData& d, int amount);
