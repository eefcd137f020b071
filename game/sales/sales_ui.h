// Builds into the game scene: the promotion panel, the sales block of the current title, the end-of-sales
// view and the works panel with its button.
#pragma once
#include "game/core/scene_layers.h"

// The current-title card of the main screen, which the development pages build: the sales block joins it while
// a title sells, and the sales panel names the title with the card's own name, genre, theme and picture.
struct TitleCard {
    GameObject* card = nullptr;
    Text* name = nullptr;
    Text* mainType = nullptr;
    Text* secondType = nullptr;
    Image* picture = nullptr;
};

void BuildSalesUi(GameSceneLayers& layers, const TitleCard& card);
