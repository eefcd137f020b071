// The two scenes of the game, registered by name: the menu "CaiDan" and the game "SampleScene". Their builders
// are the composition's: the one place that builds every subsystem's panels into a scene, in the fixed order of
// the tree, and hands the start-up and the hour to the game's controller.
#pragma once

#include <string>

// Registers both scenes and connects the services' video gateway to the features.
void RegisterScenes();

// Called before `scene` is first loaded: what its start will read (the game scene's save) is read on another thread
// while the scene is built.
void PrepareToLoad(const std::string& scene);
