// The pieces BuildSalesUi puts together; each builds its widgets and wires them to the controllers.
#pragma once

#include "game/core/scene_layers.h"
#include "game/sales/sales_ui.h"

class MoneyJiSuan;
class TuiGuang;
class GameTuiGuang;
class TuiGuangWanChengButton;
class ZiMeiTiShow;
class ZuoPinShow;
class GameSalesInformation;
class WorksOpenClose;
class WorksInformation;
class WorksCharts;

struct SalesControllers {
    MoneyJiSuan* model;
    TuiGuang* promotion;
    GameTuiGuang* charge;
    ZiMeiTiShow* selfMedia;
    ZuoPinShow* view;
    GameSalesInformation* list;
    WorksOpenClose* works;
    WorksInformation* names;
    WorksCharts* worksCharts;
    TitleCard card;  // the current-title card the sales block lives in
};

// The sales block in the current-title card: rating, copies, fans and the promotion countdown with its button.
void BuildSalesBlock(GameSceneLayers& layers, const SalesControllers& c);
// The promotion panel with its four channel cards.
void BuildPromotionPanel(GameSceneLayers& layers, const SalesControllers& c);
// The end-of-sales view.
void BuildEndOfSalesView(GameSceneLayers& layers, const SalesControllers& c);
// The works panel, its row template and the works button of the bottom bar.
void BuildWorksPanel(GameSceneLayers& layers, const SalesControllers& c);
