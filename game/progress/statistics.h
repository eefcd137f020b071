// Play statistics that achievements test. The goals come with the achievements feature.
#pragma once
#include "engine/registry.h"

class StatisticController : public Singleton<StatisticController> {
public:
    SOLODEV_CLASS_NAME(StatisticController)
    void Init() {}
    void UpdateTime();
    void UpdateMoney() {}
    void UpdateLevel() {}
};
