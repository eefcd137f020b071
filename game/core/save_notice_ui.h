// Builds into the game scene: the on-screen notice of save problems (a failed write, a broken file kept aside).
#pragma once
#include "game/core/scene_layers.h"

void BuildSaveNoticeUi(GameSceneLayers& layers);
