// The development run and the current title's displays.
#pragma once
#include "engine/registry.h"

class UIProgressBar : public StaticScript<UIProgressBar> {
public:
    SOLODEV_CLASS_NAME(UIProgressBar)
    void Chuagnzuo_jindutiao() {}
    void UpdataBar(float, int) {}
    void UpdataBar_shoumai(float, int) {}
    void EveryDayBaoCun() {}
    void OpenDiBuCaiDanLan() {}
    void CloseDiBuCaiDanLan() {}
    void go() {}
    // After a restart: the current title's name, genre and theme shown again from the record.
    void RestoreCurrentTitle() {}
};
