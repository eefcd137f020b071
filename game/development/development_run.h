// The development run (51 steps on the development timer) and the current title's card: picture, name, genre,
// theme and progress bar. The sales part of the card is the sales model's (game/sales/sales_model.h).
#pragma once

#include "engine/registry.h"
#include "engine/widgets.h"

struct PlayerData;

class UIProgressBar : public StaticScript<UIProgressBar> {
public:
    SOLODEV_CLASS_NAME(UIProgressBar)

    PlayerData* data = nullptr;
    GameObject* DangQianXiangMu = nullptr;  // the current-title card
    Image* GameTupian = nullptr;
    InputField* GameName = nullptr;  // name entry of the set-up page
    Text* GameNameShow = nullptr;
    GameObject* TishiGameName = nullptr;  // "please enter a name"
    Text* MainTypeName = nullptr;         // genre and theme names of the set-up page
    Text* SecondTypeName = nullptr;
    Text* MainTypeNameShow = nullptr;
    Text* SecondTypeNameShow = nullptr;
    Image* GameProductionProgressBar = nullptr;

    void Chuagnzuo_jindutiao();
    void UpdataBar(float curAmount, int MaxAmount);
    void go();
    void gogo();
    void MainTypeShows();
    void SecondTypeShows();
    // The title's name kept in the record at the start, as MainTypeShows and SecondTypeShows keep its genre and
    // theme, so they survive a restart.
    void RecordCurrentTitle();
    // After a restart: the current title's name, genre, theme, picture and bars shown again from the record.
    void RestoreCurrentTitle();
};

// Where the current title stands. A finished title awaits its release until its price is confirmed.
bool AwaitsRelease(const PlayerData& d);
// A title in development, awaiting its release or on sale: its genre and texts belong to it until its sales end.
bool HasTitleUnderWay(const PlayerData& d);

// The develop button of the set-up page: checks and charges the start, scores the allocation, starts the run.
class YanFaButton : public Script<YanFaButton> {
public:
    SOLODEV_CLASS_NAME(YanFaButton)

    PlayerData* data = nullptr;
    InputField* Gamename = nullptr;  // blanked after a start
    GameObject* pingtai = nullptr;   // the platform page

    static constexpr int kStaminaCost = 30;

    void CloseGameStartPanel();
};
