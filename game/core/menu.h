// The menu scene's controller: entering the game, resetting the save, quitting.
#pragma once

#include <optional>
#include <string>

#include "engine/registry.h"
#include "engine/widgets.h"
#include "game/core/player_data.h"

class Fangchenmi : public StaticScript<Fangchenmi> {
public:
    SOLODEV_CLASS_NAME(Fangchenmi)
    GameObject* cundang = nullptr;  // the save-reset panel
    Text* cundangTishi = nullptr;   // the panel's line that reports a reset that could not be written

    // Shows the save-reset panel.
    void dakaicundangjiemian();
    // Overwrites slot `Order` with a new player's record, then hides the panel.
    void shanchucundang(int Order);
    // Hides the panel.
    void quxiaoshanchucundang();
    void qiehuanchangjing();
    void OnExitGame();

private:
    std::optional<PlayerData> data;  // the new player's record, made on the first reset
    std::string Path;                // the save folder, "<data folder>/Saves/"
};
