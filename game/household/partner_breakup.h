// Breaking up with the partner, after a confirmation: the upkeep ends and the partner's record is reset.
#pragma once

#include "engine/object.h"

class Fenshou : public Script<Fenshou> {
public:
    SOLODEV_CLASS_NAME(Fenshou)

    GameObject* qinglvpanel = nullptr;  // the partner panel
    GameObject* qinglvpanel_back = nullptr;
    GameObject* querenfenshoupanel = nullptr;  // the confirmation
    GameObject* querenfenshoupanel_back = nullptr;

    void fenshou();
    void quxiaofenshou();
    void querenfenshou();
};
