// Rating and sales of the title on sale. Its steps come with the sales features.
#pragma once
#include "engine/registry.h"

class MoneyJiSuan : public StaticScript<MoneyJiSuan> {
public:
    SOLODEV_CLASS_NAME(MoneyJiSuan)
    void ShengYuFenShu() {}
    void GameStart_Updata_UI() {}
};
