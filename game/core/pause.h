// The player's pause (Space, or a click on the pause mark): the clock, the development run and every timed
// event stand still until the player resumes. Panels that pause the game while they are open do so on their
// own (the time scale), so closing one never resumes a game the player paused. The in-game menu holds the game
// while it is open, the same way.
#pragma once

#include "engine/registry.h"
#include "engine/widgets.h"

class GamePause : public StaticScript<GamePause> {
public:
    SOLODEV_CLASS_NAME(GamePause)

    GameObject* mark = nullptr;  // "已暂停", shown while the player has paused

    bool playerPaused() const { return playerPaused_; }
    void Toggle();
    void Resume();
    void SetMenuHold(bool held);

    void Awake() override { Apply(); }
    void OnDestroy() override;

private:
    void Apply();
    bool playerPaused_ = false;
    bool menuHold_ = false;
};
