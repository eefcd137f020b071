// Builds the finances overview into the game scene and makes the money of the top bar open it.
#pragma once
#include "game/core/scene_layers.h"

void BuildFinancesUi(GameSceneLayers& layers);
