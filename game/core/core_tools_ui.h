// Builds into the game scene: speed button, shortfall notices, tutorial hints, tabs, debug tools.
#pragma once
#include "game/core/scene_layers.h"

void BuildCoreToolsUi(GameSceneLayers& layers);
