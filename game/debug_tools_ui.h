// The debug controls, built into the game scene only with --debug.
#pragma once
#include "game/core/scene_layers.h"

void BuildDebugToolsUi(GameSceneLayers& layers);
