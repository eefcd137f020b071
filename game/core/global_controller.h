// The central object of the game scene: owns the player's record, runs the start-up sequence, drives the
// in-game clock and the development timer, and refreshes the top bar.
#pragma once

#include <memory>
#include <string>

#include "engine/registry.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "game/core/player_data.h"

class GlobalController : public StaticScript<GlobalController> {
public:
    SOLODEV_CLASS_NAME(GlobalController)

    std::unique_ptr<PlayerData> Data;

    // Resource paths of the season pictures (settings with these defaults).
    std::string jijie_chun = "SuCai2/春";
    std::string jijie_xia = "SuCai2/夏";
    std::string jijie_qiu = "SuCai2/秋";
    std::string jijie_dong = "SuCai2/冬";

    // Widgets of the top bar, the room and the calendar notices, wired by the scene.
    Text* jijietext = nullptr;
    Text* MoneyText = nullptr;
    Text* DateTimeText = nullptr;
    Text* DateTimeText_yue = nullptr;
    Text* DateTimeText_nian = nullptr;
    Text* FansText = nullptr;
    Text* DateTimeText_Ri = nullptr;
    Image* background_jianbian = nullptr;
    Image* jijie = nullptr;
    Text* Money = nullptr;
    GameObject* meiyuefeiyong = nullptr;
    Text* gongsimeiyuefeiyong = nullptr;
    Text* Nvpengyoubaoyangfei = nullptr;
    GameObject* pochanjiemian = nullptr;
    Text* pochanshengyutianshu = nullptr;
    GameObject* pochanquerenjiemian = nullptr;
    // The question asked before the give-up deletes the slot: its panel and backdrop.
    GameObject* giveUpConfirm = nullptr;
    GameObject* giveUpConfirmBackdrop = nullptr;

    std::string Path;
    long long tickCount = 0;  // clock ticks of this visit (scripts and tests wait on it)

    void Awake() override;  // the start-up sequence; a step that fails ends the game as a fatal error
    void Start() override;  // top bar, clock routines, first save (none after a fatal start-up error)

    void UpdateUI();
    void xiufuBug();

    // Calendar and daily events.
    Routine Timer();
    Routine KaiFa_Timer();
    void DateTime();
    void Yanfa_DateTime();
    Routine BeDark();
    Routine BeBright();
    void CheckWhetherTheGameIsBeingDeveloped();
    void pochanchuli();
    void pochanqueren();
    void quxiao();
    // The give-up button of the end prompt asks once more; the question's cancel goes back to the prompt.
    void AskGiveUp();
    void CancelGiveUp();

    // Closing the window keeps the game: the record is saved unless the game has ended in bankruptcy. False when
    // a save was due and could not be written.
    bool SaveOnQuit();

private:
    void RunStartUp();
    float speed = 0.5f;
    float speed1 = 2.0f;
    void ShowSeason();
    void ChargeMonth();
    void DayEnd();
    void ShowDate();
    void ShowDateTexts();
    void ShowNightOfLoadedHour();
    void ShowCountdownOfLoadedDebt();
    Routine Fade(float targetAlpha, bool darken);
};
