// The in-game menu (Esc with no dialog open, or the menu button): go on, save, the sound settings, back to the
// title menu, quit the game, the language. Leaving saves first, so nothing played is lost. The game stands still while
// the menu is open.
#pragma once

#include <string>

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
    // Saves, then plays on in the language chosen: the game scene is loaded again, its words from the new packs.
    // A save that fails says so and keeps the language.
    void ChangeLanguage(const std::string& code);
    // When the save cannot be written, the first press says so; a second press quits all the same.
    void QuitGame();

private:
    bool quitUnsaved_ = false;
};
