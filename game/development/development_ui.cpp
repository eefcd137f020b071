/*
 * Assembles the development part of the game scene in one pass. It creates the controllers, the
 * start button and the hidden holder of the pages, hands them together to the builders of the
 * single pages and cards, and connects the start button last, when the pages it opens exist.
 */
#include "game/development/development_ui.h"

#include "game/core/language.h"
#include "game/core/ui_kit.h"
#include "game/development/development_panels.h"
#include "game/development/development_run.h"
#include "game/development/development_ui_parts.h"
#include "game/development/genres_themes.h"
#include "game/development/permit.h"
#include "game/development/platforms.h"
#include "game/development/skill_allocation.h"
#include "game/development/type_matching.h"

void BuildDevelopmentUi(GameSceneLayers& layers) {
    GameObject* controllers = layers.controllers;
    auto* genres = controllers->CreateChild("MainTypeController")->AddComponent<MainTypeController>();
    auto* themes = controllers->CreateChild("SecondTypeController")->AddComponent<SecondTypeController>();
    auto* colour = controllers->CreateChild("NengLiColor")->AddComponent<NengLiColor>();
    auto* allocation = controllers->CreateChild("JiNengFenPei")->AddComponent<JiNengFenPei>();
    auto* bar = controllers->CreateChild("UIProgressBar")->AddComponent<UIProgressBar>();
    auto* opener = controllers->CreateChild("ButtonOpenClose")->AddComponent<ButtonOpenClose>();
    auto* pages = controllers->CreateChild("PanelOpenClose")->AddComponent<PanelOpenClose>();
    auto* permit = controllers->CreateChild("shenqingbanhao")->AddComponent<shenqingbanhao>();

    // The develop button opens the platform page; it is off while a title is in development or on sale.
    Button* start =
        layers.AddBottomButton("GameStartButton", "Icons/develop", Tr("Dev_StartButton"), Tr("Dev_StartButtonTip"));
    auto* starter = start->gameObject()->AddComponent<GameStartOpenCloseButton>();
    starter->GameStartButton = start;

    // Both pages live in one full-screen holder over a cover that keeps clicks off the main screen.
    GameObject* holder = layers.panels->CreateChild("GameStartPanel", {0, 0, 1280, 720});
    // Hidden from the beginning; the start button's first handler is what opens it.
    holder->SetActive(false);
    ui::Panel(holder, "Curtain", {0, 0, 1280, 720}, Colors::Clear, 0);
    starter->GameStartPanel = holder;
    // The starter and the opener get the same holder and cover, so either can open or close the
    // pages.
    starter->Curtain = holder->FindChild("Curtain");
    opener->GameStartPanel = holder;
    opener->BeiJing = starter->Curtain;

    // Filled by position, so the order must follow the members of DevelopmentControllers. Each
    // member has its own pointer type, so a swapped pair does not compile.
    const DevelopmentControllers c{genres, themes, colour, allocation, bar, opener, pages, permit, starter};
    BuildPlatformPage(holder, c);
    BuildSetupPage(layers, holder, c);
    BuildPermitUi(layers, c);
    BuildCurrentTitleCard(layers, c);
    BuildPricePanel(layers);

    // The handlers are added from the outside in: first the holder opens, then the platform page
    // inside it, then PingTaiShow goes over that page.
    start->onClick.Add(starter, "GameStartOpenCloseButton.OpenGameStartPanelShow",
                       &GameStartOpenCloseButton::OpenGameStartPanelShow);
    start->onClick.Add(pages, "PanelOpenClose.OpenPingTaiXuanZe", &PanelOpenClose::OpenPingTaiXuanZe);
    // PingTaiXuanZe is used without a check, so the page builders above must have set it by now.
    if (auto* show = pages->PingTaiXuanZe->GetComponent<PingTaiShow>())
        start->onClick.Add(show, "PingTaiShow.PingTaiShowpanduan", &PingTaiShow::PingTaiShowpanduan);
}
