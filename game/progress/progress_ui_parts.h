// Pieces of the progress windows shared by the two window builders.
#pragma once

#include <string>

#include "game/core/scene_layers.h"

class ItemController;
class StatisticController;

// A coloured rounded shape inside a cell that lets clicks through.
GameObject* Plate(GameObject* parent, const std::string& name, Rect rect, Color color, float rounding);
// A card-coloured cell template with the panel outline.
GameObject* CellTemplate(Scene& scene, const std::string& name, float w, float h);

void BuildInventoryUi(GameSceneLayers& layers, ItemController& items);
void BuildAchievementUi(GameSceneLayers& layers, StatisticController& stats);
