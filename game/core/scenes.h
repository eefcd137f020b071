// The two scenes of the game, registered by name: the menu "CaiDan" and the game "SampleScene".
#pragma once

void RegisterScenes();
