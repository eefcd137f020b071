// The menu scene's controller: entering the game, resetting a slot's save, quitting.
#pragma once

#include <optional>
#include <utility>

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
    // Overwrites slot `Order` with a new player's record, then hides the panel. A record that cannot be written
    // leaves the old save as it was and the panel open with the reason; false then.
    bool shanchucundang(int Order);
    // Hides the panel.
    void quxiaoshanchucundang();
    // Loads the game scene; it plays the slot chosen with SaveSlots::Choose.
    void qiehuanchangjing();
    void OnExitGame();

    // The game scene goes back to the menu (its menu's 返回主菜单, a give-up): the menu that comes next finds the
    // player signed in as they were, not on the sign-in splash. Asked once by the menu's sign-in.
    static void ReturnFromGame() { returning_ = true; }
    static bool TakeReturnFromGame() { return std::exchange(returning_, false); }

private:
    std::optional<PlayerData> data;  // the new player's record, made on the first reset
    static inline bool returning_ = false;
};
