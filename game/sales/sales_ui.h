// Builds into the game scene: the promotion panel that opens when a title is finished.
#pragma once
#include "game/core/scene_layers.h"

void BuildSalesUi(GameSceneLayers& layers);
