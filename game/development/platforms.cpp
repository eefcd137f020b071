/*
 * Turns the choices on the platform page into record fields and keeps the page's locks in step
 * with the record. PingTai_SuanFa notes the chosen platform whenever a card changes; Xiayibu later
 * copies that platform's player base and share, moves on and spends the permit. PingTaiShowpanduan
 * sets the locks from company and permits, while Pingtaishow_banhao follows the permit toggle for
 * platform C.
 */
#include "game/development/platforms.h"

#include <string>

#include "engine/log.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/player_data.h"
#include "game/core/save_controller.h"
#include "game/core/tutorial.h"
#include "game/core/widget_helpers.h"
#include "game/development/development_panels.h"

namespace {
const PlatformRow* PlatformNumbered(int num) {
    for (const PlatformRow& row : kPlatforms)
        if (row.PingTaiNum == num) return &row;
    return nullptr;
}
bool IsOn(const Toggle* t) { return t && t->isOn(); }
void SetLock(GameObject* lock, Toggle* underneath, bool locked) {
    SetActive(lock, locked);
    if (underneath) underneath->interactable = !locked;
}
}  // namespace

// With card C on, the record gets number 3 and the name "暴风". With no card on, the earlier choice
// stays in the record.
void PingTai::PingTai_SuanFa() {
    data = CurrentRecord();
    if (!data) return;
    const Toggle* toggles[] = {Pingtai_A, Pingtai_B, Pingtai_C, Pingtai_D};
    for (int i = 0; i < 4; ++i) {
        if (!IsOn(toggles[i])) continue;  // several on: the last one wins
        data->PingTaiNum = kPlatforms[i].PingTaiNum;
        data->LINSHI_PingTai = kPlatforms[i].name;
        SetActive(Tishi, false);
    }
}

void PingTai::Xiayibu() {
    data = CurrentRecord();
    if (!data) return;
    // Asks the toggles rather than PingTaiNum, which may still hold an earlier choice.
    if (!IsOn(Pingtai_A) && !IsOn(Pingtai_B) && !IsOn(Pingtai_C) && !IsOn(Pingtai_D)) {
        // No platform chosen: the page stays open with its hint, and no permit is taken.
        SetActive(Tishi, true);
        return;
    }
    if (const PlatformRow* row = PlatformNumbered(data->PingTaiNum)) {
        data->APlayerNum = row->APlayerNum;
        data->PingTaiFeiYong = row->PingTaiFeiYong;
        With<PanelOpenClose>([](auto& pages) { pages.XiaYiYe(); });
    }
    With<XinShouYinDao>([&](auto& tutorial) {
        tutorial.dierbu_pingtia_close();
        if (data->disanbu) tutorial.disanbu_yanfa_open();
    });
    Debug::Log("选择的平台人数是" + std::to_string(data->APlayerNum));
    SetActive(pingtai, false);
    SetActive(pingtaiback, false);
    if (IsOn(banhao)) {
        // Spending the last permit takes the count from 1 to 0 and clears BanHao, which makes
        // PingTaiShowpanduan lock the permit row.
        data->banhaoNum -= 1;
        if (data->banhaoNum <= 0) data->BanHao = false;
    }
    SaveUnlessDeveloping(*data);
}

void PingTaiShow::PingTaiShowpanduan() {
    data = CurrentRecord();
    if (!data) return;
    // Only ever lifts B's lock; without a company the lock stays as the page was built.
    if (data->GongSi) SetLock(PingTai_B_Suoding, Pingtai_B, false);
    SetLock(BanHao_Suo, banhao, !data->BanHao);
    // A permit toggle left on under its lock would take a permit the player does not hold.
    if (!data->BanHao && banhao && banhao->isOn()) banhao->SetIsOn(false);
    if (BanHaoNumText) BanHaoNumText->text = std::to_string(data->banhaoNum);
    if (shenqingButton) shenqingButton->interactable = !data->BanHao_shenqing_yesno;
}

void PingTaiShow::Pingtaishow_banhao() {
    data = CurrentRecord();
    if (!data) return;
    // Both conditions are needed: without a company, switching the permit on leaves C locked.
    const bool open = banhao && banhao->isOn() && data->GongSi;
    SetLock(PingTai_C_Suoding, Pingtai_C, !open);
    // Platform C cannot stay chosen once its lock is back.
    if (!open && Pingtai_C && Pingtai_C->isOn()) Pingtai_C->SetIsOn(false);
}
