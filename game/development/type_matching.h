// Allocation texts and the matching score.
#pragma once
#include "engine/registry.h"

class NengLiColor : public StaticScript<NengLiColor> {
public:
    SOLODEV_CLASS_NAME(NengLiColor)
    void PanduanYanse() {}
    void Dapeifenshu() {}
};
