// The main screen of the game scene: top bar, room, message log, calendar notices and bankruptcy panels.
#pragma once
#include "game/core/scene_layers.h"

class GlobalController;

void BuildMainScreen(GameSceneLayers& layers, GlobalController& global);
