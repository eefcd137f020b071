// Builds into the menu scene: the login screen, the sign-in dialog, the compliance panel and the sign-out
// button, with the login gateway and our local login and compliance services.
#pragma once
#include "game/core/scene_layers.h"

void BuildServicesMenuUi(MenuSceneLayers& layers);
