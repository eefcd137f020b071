// Builds into the game scene: the partner button, the conditions panel with its two choices, the naming
// panel, the partner panel and the break-up confirmation.
#pragma once
#include "game/core/scene_layers.h"

void BuildPartnerUi(GameSceneLayers& layers);
