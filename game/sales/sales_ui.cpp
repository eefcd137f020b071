/*
 * Creates the sales controllers as components on child objects of the scene's controller layer,
 * then lets four builders make the widgets and wire them to those controllers. The controllers
 * come first because the builders receive pointers to them in one SalesControllers value.
 */
#include "game/sales/sales_ui.h"

#include "game/sales/end_of_sales.h"
#include "game/sales/history_files.h"
#include "game/sales/promotion.h"
#include "game/sales/sales_model.h"
#include "game/sales/sales_ui_parts.h"
#include "game/sales/works.h"
#include "game/sales/works_charts.h"

void BuildSalesUi(GameSceneLayers& layers, const TitleCard& card) {
    GameObject* controllers = layers.controllers;
    // The initialisers follow the field order of SalesControllers, so a new field needs its
    // controller at the same position here.
    const SalesControllers c{
        controllers->CreateChild("MoneyJiSuan")->AddComponent<MoneyJiSuan>(),
        controllers->CreateChild("TuiGuang")->AddComponent<TuiGuang>(),
        controllers->CreateChild("GameTuiGuang")->AddComponent<GameTuiGuang>(),
        controllers->CreateChild("ZiMeiTiShow")->AddComponent<ZiMeiTiShow>(),
        controllers->CreateChild("ZuoPinShow")->AddComponent<ZuoPinShow>(),
        controllers->CreateChild("GameSalesInformation")->AddComponent<GameSalesInformation>(),
        controllers->CreateChild("WorksOpenClose")->AddComponent<WorksOpenClose>(),
        controllers->CreateChild("WorksInformation")->AddComponent<WorksInformation>(),
        controllers->CreateChild("WorksCharts")->AddComponent<WorksCharts>(),
        card,
    };
    // These two are not passed to the builders; the works charts, for one, reach SalesHistory
    // through With.
    controllers->CreateChild("GameShowMaiOver")->AddComponent<GameShowMaiOver>();
    controllers->CreateChild("SalesHistory")->AddComponent<SalesHistory>();
    BuildSalesBlock(layers, c);
    BuildPromotionPanel(layers, c);
    BuildEndOfSalesView(layers, c);
    BuildWorksPanel(layers, c);
}
