// Builds into the game scene: the advertising gateway and its video overlay.
#pragma once
#include "game/core/scene_layers.h"

void BuildServicesGameUi(GameSceneLayers& layers);
