// The short notices of a shortfall: not enough money, not enough stamina.
#pragma once
#include "game/core/scene_layers.h"

void BuildShortfallPromptsUi(GameSceneLayers& layers);
