// The pieces BuildDevelopmentUi puts together; each builds its widgets and wires them to the controllers.
#pragma once

#include "game/core/scene_layers.h"

class MainTypeController;
class SecondTypeController;
class NengLiColor;
class JiNengFenPei;
class UIProgressBar;
class ButtonOpenClose;
class PanelOpenClose;
class shenqingbanhao;
class GameStartOpenCloseButton;

struct DevelopmentControllers {
    MainTypeController* genres;
    SecondTypeController* themes;
    NengLiColor* colour;
    JiNengFenPei* allocation;
    UIProgressBar* bar;
    ButtonOpenClose* opener;
    PanelOpenClose* pages;
    shenqingbanhao* permit;
    GameStartOpenCloseButton* starter;
};

// Platform page (PingTaiXuanZe with its backdrop Beijing) under `parent`.
void BuildPlatformPage(GameObject* parent, const DevelopmentControllers& c);
// Set-up page (KaiFaXuanZe) under `parent`, with the genre and theme button templates.
void BuildSetupPage(GameSceneLayers& layers, GameObject* parent, const DevelopmentControllers& c);
// Permit application dialog (over every page) and the permit card in the room.
void BuildPermitUi(GameSceneLayers& layers, const DevelopmentControllers& c);
// The price panel of a finished title.
void BuildPricePanel(GameSceneLayers& layers);
// The current-title card in the room.
void BuildCurrentTitleCard(GameSceneLayers& layers, const DevelopmentControllers& c);
