// Builds into the game scene: the company button, the founding screen, its naming dialog, the company screen
// and the confirmation of closing the company.
#pragma once
#include "game/core/scene_layers.h"

void BuildCompanyUi(GameSceneLayers& layers);
