// Builds into the game scene: the promotion panel, the sales block of the current title, the end-of-sales
// view and the works panel with its button.
#pragma once
#include "game/core/scene_layers.h"

void BuildSalesUi(GameSceneLayers& layers);
