// The stamina bar and its number.
#pragma once
#include "engine/registry.h"

class TiLiTiao : public StaticScript<TiLiTiao> {
public:
    SOLODEV_CLASS_NAME(TiLiTiao)
    void UpdataBar(float, int) {}
    void Tili() {}
};
