// The publication permit application.
#pragma once
#include "engine/registry.h"
#include "engine/widgets.h"

class shenqingbanhao : public StaticScript<shenqingbanhao> {
public:
    SOLODEV_CLASS_NAME(shenqingbanhao)
    Text* banhao_Num = nullptr;
    Button* shenqing = nullptr;
    void UpdatabanhaoBar(float, int) {}
    void Banhaoshenqing_JingYanTiao() {}
};
