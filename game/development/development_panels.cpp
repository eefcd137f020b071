/*
 * Opens and closes the pages that start a new title, and the achievement panel, stopping game time
 * while one of them is up. The path for a new title runs from the platform page through XiaYiYe to
 * the development page, where MainTypeButton makes its first pick and ButtonOpenClose opens its
 * start panel. Time::timeScale is shared by all of them: each close sets it to 1 outright,
 * whatever it was before and whichever other page is still open.
 */
#include "game/development/development_panels.h"

#include "engine/time.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/language.h"
#include "game/core/player_data.h"
#include "game/core/tutorial.h"
#include "game/core/widget_helpers.h"
#include "game/development/development_run.h"
#include "game/development/genres_themes.h"
#include "game/development/skill_allocation.h"

void ButtonOpenClose::OpenGameStartPanelShow() {
    data = CurrentRecord();
    // Without a record nothing opens and time keeps running.
    if (!data) return;
    With<JiNengFenPei>([](auto& allocation) {
        // Every opening starts the four skill texts at "1" again; a text left unwired is skipped.
        for (Text* t : {allocation.MeiShuText, allocation.JuQingText, allocation.YinYueText, allocation.JiQiaoText})
            if (t) t->text = "1";
    });
    // The texts follow the record and no colour of an earlier title is left on them.
    JiNengFenPei::Refresh();
    SetActive(GameStartPanel, true);
    Time::timeScale = 0;
}

void ButtonOpenClose::CloseGameStartPanelShow() {
    SetActive(GameStartPanel, false);
    Time::timeScale = 1;
}

void ButtonOpenClose::openbeijing() { SetActive(BeiJing, true); }

void ButtonOpenClose::OpenAchievementPanelShow() {
    SetActive(AchievementPanel, true);
    Time::timeScale = 0;
}

void ButtonOpenClose::CloseAchievementPanelShow() {
    SetActive(AchievementPanel, false);
    Time::timeScale = 1;
}

void GameStartOpenCloseButton::OpenGameStartPanelShow() {
    SetActive(GameStartPanel, true);
    SetActive(Curtain, true);
    Time::timeScale = 0;
    if (GameStartButton) GameStartButton->interactable = false;
}

void GameStartOpenCloseButton::CloseGameStartPanelShow() {
    SetActive(GameStartPanel, false);
    SetActive(Curtain, false);
    Time::timeScale = 1;
    if (GameStartButton) GameStartButton->interactable = true;
    With<XinShouYinDao>([](auto& tutorial) { tutorial.HidePageHints(); });
}

void GameStartOpenCloseButton::Update() {
    const PlayerData* d = CurrentRecord();
    if (!d || !GameStartButton) return;
    const bool pageOpen = GameStartPanel && GameStartPanel->activeSelf();
    // Decided afresh each frame, so it overrides what the open and close methods set. After the
    // page closes, the button stays disabled as long as a title is under way.
    GameStartButton->interactable = !pageOpen && !HasTitleUnderWay(*d);
}

void PanelOpenClose::OpenPingTaiXuanZe() {
    SetActive(KaiFaXuanZe, false);
    SetActive(Tishi, false);
    SetActive(PingTaiXuanZe, true);
    SetActive(Beijing, true);
    // Opening the pages of a new title ends the first step and shows the platform step on its page (the first
    // hint stayed behind the page, and the platform's hint never showed).
    const PlayerData* d = CurrentRecord();
    // The pages above open even without a record; only the tutorial steps need one.
    if (!d) return;
    With<XinShouYinDao>([d](auto& tutorial) {
        tutorial.diyibu_close();
        // The platform hint depends on the record's `dierbu` flag, while the first step is closed
        // either way.
        if (d->dierbu) tutorial.dierbu_pingtai_open();
    });
}

void PanelOpenClose::XiaYiYe() {
    SetActive(PingTaiXuanZe, false);
    SetActive(Beijing, false);
    SetActive(KaiFaXuanZe, true);
    With<MainTypeButton>([](auto& first) { first.Click_First(); });
    // This call also stops game time, which the platform page does not do itself.
    With<ButtonOpenClose>([](auto& pages) { pages.OpenGameStartPanelShow(); });
}

void PanelOpenClose::yanfazhongText() {
    if (Yanfazhong) Yanfazhong->text = Tr("Dev_Developing");
}

void PanelOpenClose::yanfazhongText_B() {
    if (Yanfazhong) Yanfazhong->text = Tr("Dev_Develop");
}
