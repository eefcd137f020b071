/*
 * Opens and closes the shop window. OpenShop saves, shows the window, derives the covers from the
 * ownership flags in the record and then selects the first tab; without a record it does nothing.
 */
#include "game/household/shop_button.h"

#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/player_data.h"
#include "game/core/save_controller.h"
#include "game/core/widget_helpers.h"
#include "game/household/shop_tabs.h"

void TiliButton::Awake() { LoadSettings("transitions.shop"); }

void TiliButton::OpenShop() {
    const PlayerData* record = CurrentRecord();
    if (!record) return;
    const PlayerData& d = *record;
    SaveUnlessDeveloping(d);
    SetActive(shop_backgroud, true);
    SetActive(Shop, true);
    // Covers are only laid on here: what is owned stays covered. A desktop covers the laptop too.
    if (d.bijibendiannao_YesNo) SetActive(bijibendiannao_zudang, true);
    if (d.xianshiqidiannao_YesNo) {
        SetActive(bijibendiannao_zudang, true);
        SetActive(xianshiqidiannao_zudang, true);
    }
    // The second desktop lays on all three computer covers by itself, without relying on the first
    // desktop's flag.
    if (d.xianshiqidiannao_YesNo2) {
        SetActive(bijibendiannao_zudang, true);
        SetActive(xianshiqidiannao_zudang, true);
        SetActive(xianshiqidiannao_zudang2, true);
    }
    if (d.naozhong_YesNo) SetActive(shizhong_zudang, true);
    if (d.dianshiji_YesNo) SetActive(jiadian_zudang, true);
    if (d.penzai_YesNo) SetActive(zhuangshi_zudang, true);
    With<shangdianqiehuan>([](auto& tabs) {
        // The toggle is set before the tabs are redrawn, because shagndianqiehuan picks the
        // visible panel from the toggles that are on.
        if (tabs.shiwubutton) tabs.shiwubutton->SetIsOn(true);
        tabs.shagndianqiehuan();
    });
}

void TiliButton::CloseShop() {
    SetActive(Shop, false);
    SetActive(shop_backgroud, false);
}
