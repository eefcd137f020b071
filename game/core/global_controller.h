// The central object of the game scene: owns the player's record, runs the start-up sequence, drives the
// in-game clock and the development timer, and refreshes the top bar. What the start-up and each tick of the two
// clocks do across the subsystems is composed above them (game/start_up.h, game/hour.h) and handed over by the
// scene as the controller's flow; the calendar's own steps are here.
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

    // The steps of the start-up (in the creation step, once the record is there) and of each tick of the game
    // clock and of the development timer.
    struct Flow {
        void (*startUp)(GlobalController&) = nullptr;
        void (*hour)(GlobalController&) = nullptr;
        void (*developmentStep)(GlobalController&) = nullptr;
    };
    Flow flow;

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
    // The calendar's part of an hour: the tick, the date, the season, the monthly charge, evening and morning.
    void AdvanceHour();
    // The hour's line in the message log.
    void ShowDate();
    Routine BeDark();
    Routine BeBright();
    // A day end in debt: the countdown banner, its notices, and the end prompt when it runs out.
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
    void PrepareRecord();
    float speed = 0.5f;
    float speed1 = 2.0f;
    void ShowSeason();
    void ChargeMonth();
    void ShowDateTexts();
    void ShowNightOfLoadedHour();
    void ShowCountdownOfLoadedDebt();
    Routine Fade(float targetAlpha, bool darken);
};
