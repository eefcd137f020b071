// The menu scene's controller: entering the game, resetting the save, quitting.
#pragma once
#include "engine/registry.h"

class Fangchenmi : public StaticScript<Fangchenmi> {
public:
    SOLODEV_CLASS_NAME(Fangchenmi)
    GameObject* cundang = nullptr;  // the save-reset panel
    void dakaicundangjiemian() {}
    void shanchucundang(int) {}
    void quxiaoshanchucundang() {}
    void qiehuanchangjing();
    void OnExitGame();
};
