#include "game/household/household_ui.h"

void BuildHouseholdUi(GameSceneLayers&) {}
