// The tab bar that panels with pages share, and its button template.
#pragma once
#include "game/core/scene_layers.h"

void BuildTabsUi(GameSceneLayers& layers);
