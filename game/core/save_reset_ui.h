// Builds into the menu scene: the save-reset panel.
#pragma once
#include "game/core/scene_layers.h"

void BuildSaveResetUi(MenuSceneLayers& layers);
