// Builds into the game scene: the keyboard, the in-game menu with its button, the pause mark.
#pragma once
#include "game/core/scene_layers.h"

// Call last, so the menu lies over every other panel.
void BuildGameMenuUi(GameSceneLayers& layers);
