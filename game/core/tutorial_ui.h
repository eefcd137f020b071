// The hints of the first steps of a new game, each pointing at what to click next.
#pragma once
#include "game/core/scene_layers.h"

void BuildTutorialUi(GameSceneLayers& layers);
