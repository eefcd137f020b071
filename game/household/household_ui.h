// Builds into the game scene: stamina bar, shop, furniture in the room.
#pragma once
#include "game/core/scene_layers.h"

void BuildHouseholdUi(GameSceneLayers& layers);
