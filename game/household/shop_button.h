// The shop button: opens the shop with the sold-out covers of what is owned, on its food tab.
#pragma once

#include "engine/registry.h"
#include "game/core/panel_transition.h"

class TiliButton : public StaticScript<TiliButton>, public PanelTransition {
public:
    SOLODEV_CLASS_NAME(TiliButton)
    GameObject* Shop = nullptr;
    GameObject* shop_backgroud = nullptr;
    GameObject* bijibendiannao_zudang = nullptr;
    GameObject* xianshiqidiannao_zudang = nullptr;
    GameObject* xianshiqidiannao_zudang2 = nullptr;
    GameObject* shizhong_zudang = nullptr;
    GameObject* jiadian_zudang = nullptr;
    GameObject* zhuangshi_zudang = nullptr;

    void Awake() override;  // the transition from the settings "transitions.shop"

    void OpenShop();
    void CloseShop();  // the shop's close control
};
