// Builds into the game scene: the advertising gateway, our local advertising service, its video overlay and
// consent dialog, and the "still loading" notice.
#pragma once
#include "game/core/scene_layers.h"

void BuildServicesGameUi(GameSceneLayers& layers);
