// The shop window with its six tabs and the purchase dialog over it, wired to the shop's controllers.
#pragma once
#include "game/core/scene_layers.h"

class ShiWuTili;

void BuildShopUi(GameSceneLayers& layers, ShiWuTili& shop);
