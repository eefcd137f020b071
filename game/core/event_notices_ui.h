// Builds the stack of event notices into the notices layer of the game scene.
#pragma once
#include "game/core/scene_layers.h"

void BuildEventNoticesUi(GameSceneLayers& layers);
