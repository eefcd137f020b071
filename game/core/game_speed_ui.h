// The game-speed button of the top bar and the prompt that offers a video for the next speed.
#pragma once
#include "game/core/scene_layers.h"

void BuildGameSpeedUi(GameSceneLayers& layers);
