// The shop's six tabs: the panel of the tab that is on is shown, the others hidden.
#pragma once

#include "engine/registry.h"
#include "engine/widgets.h"

class shangdianqiehuan : public StaticScript<shangdianqiehuan> {
public:
    SOLODEV_CLASS_NAME(shangdianqiehuan)
    Toggle* shiwubutton = nullptr;  // food
    Toggle* fangwu = nullptr;       // housing
    Toggle* diannao = nullptr;      // computers
    Toggle* shizhong = nullptr;     // clock
    Toggle* jiadian = nullptr;      // appliances
    Toggle* zhuangshi = nullptr;    // decoration
    GameObject* shiwuPanel = nullptr;
    GameObject* fangwuPanel = nullptr;
    GameObject* diannaoPanel = nullptr;
    GameObject* shizhongPanel = nullptr;
    GameObject* jiadianPanel = nullptr;
    GameObject* zhuangshiPanel = nullptr;

    void shagndianqiehuan();
};
