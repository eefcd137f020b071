// Builds into the game scene: platform page, set-up page, permit dialog, development progress.
#pragma once
#include "game/core/scene_layers.h"

void BuildDevelopmentUi(GameSceneLayers& layers);
