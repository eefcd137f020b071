// The record of the running game, as every controller takes it when it acts.
#pragma once

struct PlayerData;

// nullptr outside the game scene.
PlayerData* CurrentRecord();
