#include "game/core/save_reset_ui.h"

void BuildSaveResetUi(MenuSceneLayers&) {}
