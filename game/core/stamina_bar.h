// The stamina bar of the top bar and its number.
#pragma once
#include "engine/registry.h"
#include "engine/widgets.h"

class TiLiTiao : public StaticScript<TiLiTiao> {
public:
    SOLODEV_CLASS_NAME(TiLiTiao)
    Image* GameProductionProgressBar = nullptr;  // its fill shows the stamina
    Text* TiliNum = nullptr;                     // the stamina followed by "%"

    // Shows the stamina of the record the game started with.
    void Start() override;

    void UpdataBar(float curAmount, int MaxAmount);
    void Tili();
};
