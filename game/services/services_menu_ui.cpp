#include "game/services/services_menu_ui.h"

void BuildServicesMenuUi(MenuSceneLayers&) {}
