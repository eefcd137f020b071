// The study window with its genre and ability tabs, wired to the growth controllers, and the study button of
// the bottom bar that opens it.
#pragma once
#include "game/core/scene_layers.h"

void BuildStudyWindowUi(GameSceneLayers& layers);
