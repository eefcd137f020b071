#include "game/core/core_tools_ui.h"

void BuildCoreToolsUi(GameSceneLayers&) {}
