// Builds into the menu scene: the login screen and the compliance panel.
#pragma once
#include "game/core/scene_layers.h"

void BuildServicesMenuUi(MenuSceneLayers& layers);
