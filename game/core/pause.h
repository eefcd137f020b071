// The player's pause (Space, or a click on the pause mark): the clock, the development run and every timed
// event stand still until the player resumes. Panels that pause the game while they are open do so on their
// own (the time scale), so closing one never resumes a game the player paused. The in-game menu holds the game
// while it is open, the same way.
//
// The player's setting "pause while a panel is open" (kept in the preferences, off by default) holds the game the same
// way while any management panel is open: the shop, study, works, company, partner, finances, the end-of-sales view,
// the achievements and the inventory. While it is off, the first management panel opened says once, in a notice, that
// the setting exists.
#pragma once

#include "engine/registry.h"
#include "engine/widgets.h"

// Marks a management panel (on the object that is shown while the panel is open).
class ManagementPanel : public ListedScript<ManagementPanel> {
public:
    SOLODEV_CLASS_NAME(ManagementPanel)
    bool isOpen() const { return gameObject() && gameObject()->activeInHierarchy(); }
    static bool AnyOpen();
};

class GamePause : public StaticScript<GamePause> {
public:
    SOLODEV_CLASS_NAME(GamePause)

    GameObject* mark = nullptr;                 // "Paused", shown while the player has paused
    ::Toggle* pauseWithPanelsToggle = nullptr;  // the in-game menu's toggle of the setting

    bool playerPaused() const { return playerPaused_; }
    void Toggle();
    void Resume();
    void SetMenuHold(bool held);
    // The setting "pause while a panel is open"; a change is written to the preferences.
    static bool pauseWithPanels();
    void SetPauseWithPanels(bool on);

    void Awake() override { Apply(); }
    void Start() override;
    // Holds the game while a management panel is open and the setting is on (the panel stack calls it whenever
    // a panel opened or closed).
    void FollowPanels();
    void OnDestroy() override;

private:
    void Apply();
    void ShowSetting();
    bool playerPaused_ = false;
    bool menuHold_ = false;
    bool panelHold_ = false;
    bool panelWasOpen_ = false;
};
