#include "game/household/shop_button.h"

#include "game/core/global_controller.h"
#include "game/core/save_controller.h"
#include "game/household/shop_tabs.h"

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void TiliButton::Awake() { LoadSettings("transitions.shop"); }

void TiliButton::OpenShop() {
    const PlayerData& d = *GlobalController::Instance()->Data;
    if (!d.DevelopingGames)
        if (auto* s = SavaController::Instance()) s->Save(0);
    Show(shop_backgroud, true);
    Show(Shop, true);
    // Covers are only laid on here: what is owned stays covered. A desktop covers the laptop too.
    if (d.bijibendiannao_YesNo) Show(bijibendiannao_zudang, true);
    if (d.xianshiqidiannao_YesNo) {
        Show(bijibendiannao_zudang, true);
        Show(xianshiqidiannao_zudang, true);
    }
    if (d.xianshiqidiannao_YesNo2) {
        Show(bijibendiannao_zudang, true);
        Show(xianshiqidiannao_zudang, true);
        Show(xianshiqidiannao_zudang2, true);
    }
    if (d.naozhong_YesNo) Show(shizhong_zudang, true);
    if (d.dianshiji_YesNo) Show(jiadian_zudang, true);
    if (d.penzai_YesNo) Show(zhuangshi_zudang, true);
    if (auto* tabs = shangdianqiehuan::Instance()) {
        if (tabs->shiwubutton) tabs->shiwubutton->SetIsOn(true);
        tabs->shagndianqiehuan();
    }
}

void TiliButton::CloseShop() {
    Show(Shop, false);
    Show(shop_backgroud, false);
}
