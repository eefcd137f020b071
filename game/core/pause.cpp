#include "game/core/pause.h"

#include "engine/time.h"
#include "game/core/widget_helpers.h"

void GamePause::Toggle() {
    playerPaused_ = !playerPaused_;
    Apply();
}

void GamePause::Resume() {
    playerPaused_ = false;
    Apply();
}

void GamePause::SetMenuHold(bool held) {
    menuHold_ = held;
    Apply();
}

void GamePause::Apply() {
    Time::paused = playerPaused_ || menuHold_;
    SetActive(mark, playerPaused_);
}

void GamePause::OnDestroy() { Time::paused = false; }  // the menu scene runs its time freely
