// The in-game menu (Esc with no dialog open, or the menu button): go on, save, the sound settings, back to the
// title menu, quit the game. Leaving saves first, so nothing played is lost. The game stands still while the menu is
// open.
#pragma once

#include "engine/registry.h"
#include "engine/widgets.h"

class GameMenu : public StaticScript<GameMenu> {
public:
    SOLODEV_CLASS_NAME(GameMenu)

    GameObject* panel = nullptr;  // the whole menu (backdrop and panel)
    Text* status = nullptr;       // what the last save did

    bool isOpen() const { return panel && panel->activeSelf(); }
    void Open();
    void Continue();
    void SaveGame();
    void OpenSound();
    void BackToMenu();
    // When the save cannot be written, the first press says so; a second press quits all the same.
    void QuitGame();

private:
    bool quitUnsaved_ = false;
};
