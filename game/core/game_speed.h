// The game-speed button.
#pragma once
#include "engine/registry.h"

class TimeSudu : public StaticScript<TimeSudu> {
public:
    SOLODEV_CLASS_NAME(TimeSudu)
    void Gamesudushuaxin() {}
};
