// The career's panels: the career report of the game scene and the hall of fame of the title menu.
#pragma once

#include "game/core/scene_layers.h"

void BuildCareerUi(GameSceneLayers& layers);
void BuildHallOfFameMenuUi(MenuSceneLayers& layers);
