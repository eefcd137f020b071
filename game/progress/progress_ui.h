// The inventory and achievements windows with their bottom-bar buttons, and the controllers they show.
#pragma once
#include "game/core/scene_layers.h"

void BuildProgressUi(GameSceneLayers& layers);
