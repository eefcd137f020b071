// Notices shown when an action costs more money or stamina than the player has: a money notice whose red
// text fades away, and a stamina panel that hides itself after three seconds. Both run in real time, so they
// go away while the game stands still too, and a faded money notice is hidden: nothing of it stays on screen
// over the dialogs that come later.
#pragma once

#include "engine/registry.h"
#include "engine/routine.h"
#include "engine/widgets.h"

class MoneyIsNot : public StaticScript<MoneyIsNot> {
public:
    SOLODEV_CLASS_NAME(MoneyIsNot)

    GameObject* MoneyIsNot_tishikuang = nullptr;
    Text* MoneyText = nullptr;  // its colour is animated
    GameObject* TiliPanel = nullptr;
    Text* TiliText = nullptr;

    void MoneyTishikuang();
    void TiliYesNo();
    void Tili_show();  // hides the stamina panel
    Routine BeDark();  // fades the money text, then hides the notice

private:
    Routine HideStaminaLater();
    float speed = 0.7f;  // fade rate of the money text
};
