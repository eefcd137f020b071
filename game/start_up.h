// The start-up of the game scene, composed here above the subsystems: the one place that calls each one's
// start-up step, in the fixed order.
#pragma once

class GlobalController;

// Loads the record of this visit's slot and shows it in every panel. GlobalController runs it in its creation
// step, after every controller of the scene has registered; a step that throws ends the game as a fatal error.
void RunStartUp(GlobalController& g);
