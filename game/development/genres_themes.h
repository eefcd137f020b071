// Genre and theme catalogues and their buttons.
#pragma once
#include "engine/registry.h"

class MainTypeController : public Singleton<MainTypeController> {
public:
    SOLODEV_CLASS_NAME(MainTypeController)
    void LoadAllMainTypeButton() {}
};

class SecondTypeController : public Singleton<SecondTypeController> {
public:
    SOLODEV_CLASS_NAME(SecondTypeController)
    void LoadAllSecondTypeButton() {}
};
