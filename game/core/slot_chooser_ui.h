// Builds into the menu scene: the enter-game button, the chooser of the three save slots, the reset of a slot
// and the confirmation of its deletion.
#pragma once
#include "game/core/scene_layers.h"

void BuildSlotChooserUi(MenuSceneLayers& layers);
