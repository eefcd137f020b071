// Opening and closing the pages of a new title: the main screen's start button, the platform page, the
// set-up page. Every page pauses the game while it is open.
#pragma once

#include "engine/registry.h"
#include "engine/widgets.h"

struct PlayerData;

class ButtonOpenClose : public StaticScript<ButtonOpenClose> {
public:
    SOLODEV_CLASS_NAME(ButtonOpenClose)

    PlayerData* data = nullptr;
    GameObject* GameStartPanel = nullptr;  // holds the platform page and the set-up page
    GameObject* BeiJing = nullptr;
    GameObject* AchievementPanel = nullptr;  // the achievements panel, wired by its feature

    void OpenGameStartPanelShow();
    void CloseGameStartPanelShow();
    void openbeijing();
    void OpenAchievementPanelShow();
    void CloseAchievementPanelShow();
};

// The main screen's start button. It stays off while a title is in development or on sale, so only one
// title is made at a time.
class GameStartOpenCloseButton : public Script<GameStartOpenCloseButton> {
public:
    SOLODEV_CLASS_NAME(GameStartOpenCloseButton)

    GameObject* GameStartPanel = nullptr;
    GameObject* Curtain = nullptr;  // covers the screen behind the pages
    Button* GameStartButton = nullptr;

    void OpenGameStartPanelShow();
    void CloseGameStartPanelShow();
    void Update() override;
};

class PanelOpenClose : public StaticScript<PanelOpenClose> {
public:
    SOLODEV_CLASS_NAME(PanelOpenClose)

    GameObject* PingTaiXuanZe = nullptr;  // platform page
    GameObject* KaiFaXuanZe = nullptr;    // set-up page
    GameObject* Beijing = nullptr;        // backdrop of the platform page
    Text* Yanfazhong = nullptr;           // label of the develop button
    GameObject* Tishi = nullptr;          // the platform page's hint

    // The start button's second step: a new title begins on the platform page.
    void OpenPingTaiXuanZe();
    void XiaYiYe();
    void yanfazhongText();
    void yanfazhongText_B();
};
