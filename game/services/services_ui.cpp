#include "game/services/services_ui.h"

void BuildServicesGameUi(GameSceneLayers&) {}
