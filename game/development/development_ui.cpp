#include "game/development/development_ui.h"

void BuildDevelopmentUi(GameSceneLayers&) {}
