#include "game/household/shop_tabs.h"

void shangdianqiehuan::shagndianqiehuan() {
    Toggle* const toggles[] = {shiwubutton, fangwu, diannao, shizhong, jiadian, zhuangshi};
    GameObject* const panels[] = {shiwuPanel, fangwuPanel, diannaoPanel, shizhongPanel, jiadianPanel, zhuangshiPanel};
    // Looked at in tab order, so when several toggles are on the last one wins.
    for (int i = 0; i < 6; ++i) {
        if (!toggles[i] || !toggles[i]->isOn()) continue;
        for (int j = 0; j < 6; ++j)
            if (panels[j]) panels[j]->SetActive(j == i);
    }
}
