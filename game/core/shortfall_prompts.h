// Notices shown when money or stamina is short.
#pragma once
#include "engine/registry.h"

class MoneyIsNot : public StaticScript<MoneyIsNot> {
public:
    SOLODEV_CLASS_NAME(MoneyIsNot)
    void MoneyTishikuang() {}
    void TiliYesNo() {}
};
