/*
 * Carries one permit application from request to grant, with all of its state in the player's
 * record. Apply stores the kind and marks the application pending, CountPermitDay adds a day per
 * call until the permit is granted, and ShowPendingPermit rebuilds the display from the record.
 * The widgets only mirror that state. Record fields therefore have to change before the display
 * methods run, since Banhaoshenqing_JingYanTiao reads the day count back from the current record.
 */
#include "game/development/permit.h"

#include <string>

#include "engine/log.h"
#include "engine/saturating.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/event_notices.h"
#include "game/core/language.h"
#include "game/core/player_data.h"
#include "game/core/rewarded_video.h"
#include "game/core/widget_helpers.h"

namespace {
bool IsKind(int kind) { return kind == kOrdinaryPermit || kind == kVideoPermit; }
}  // namespace

int PermitDays(int kind) { return kind == kVideoPermit ? kVideoPermitDays : kOrdinaryPermitDays; }

// Affects only the bar's scale. The grant in CountPermitDay compares against PermitDays, so a
// different banhaotime_max changes how full the bar looks, not when an ordinary permit arrives.
int PermitBarDays(const PlayerData& d, int kind) { return kind == kVideoPermit ? kVideoPermitDays : d.banhaotime_max; }

std::string OrdinaryPermitLabel() { return Tr("Dev_OrdinaryPermit", {std::to_string(kOrdinaryPermitDays)}); }
std::string VideoPermitLabel() { return Tr("Dev_VideoPermit", {std::to_string(kVideoPermitDays)}); }
std::string ApplyForPermitTip() {
    return Tr("Dev_ApplyForPermitTip", {std::to_string(kOrdinaryPermitDays), std::to_string(kVideoPermitDays)});
}

void CountPermitDay(PlayerData& d) {
    if (!d.BanHao_shenqing_yesno) return;
    const int kind = d.putongbanhaoORguagngaobanhao;
    if (!IsKind(kind)) return;
    d.banhaotime_current = SaturatingAdd(d.banhaotime_current, 1);
    With<shenqingbanhao>([&](auto& c) {
        c.UpdatabanhaoBar(static_cast<float>(d.banhaotime_current), PermitBarDays(d, kind));
        c.Banhaoshenqing_JingYanTiao();
    });
    // The day is counted before this test and an equal count still waits: from 0, an ordinary
    // application passes at 101 and a video one at 16.
    if (d.banhaotime_current <= PermitDays(kind)) return;
    d.banhaoNum = SaturatingAdd(d.banhaoNum, 1);
    // Apply does not reset the count, so the next application starts from 0 only because the grant
    // clears it here.
    d.banhaotime_current = 0;
    d.BanHao_shenqing_yesno = false;
    d.BanHao = true;
    With<shenqingbanhao>([&](auto& c) {
        SetText(c.banhao_Num, std::to_string(d.banhaoNum));
        if (c.shenqing) c.shenqing->interactable = true;
        // Empties the bar and puts its length back to the ordinary one, whichever kind was just
        // granted.
        c.UpdatabanhaoBar(0, d.banhaotime_max);
        c.Banhaoshenqing_JingYanTiao();
    });
    AnnounceEvent("Icons/permit", "MSG_PermitGranted", {std::to_string(d.banhaoNum)});
}

void ShowPendingPermit(const PlayerData& d) {
    if (!d.BanHao_shenqing_yesno) return;
    const int kind = d.putongbanhaoORguagngaobanhao;
    if (!IsKind(kind)) return;
    With<shenqingbanhao>([&](auto& c) {
        c.UpdatabanhaoBar(static_cast<float>(d.banhaotime_current), PermitBarDays(d, kind));
        c.Banhaoshenqing_JingYanTiao();
        if (c.shenqing) c.shenqing->interactable = false;
    });
}

void shenqingbanhao::UpdatabanhaoBar(float curAmount, int MaxAmount) {
    // Guards the division below; a length of zero or less leaves both the bar and the length text
    // as they were.
    if (MaxAmount <= 0) return;
    if (shenqingbanhao_jingyantiao) shenqingbanhao_jingyantiao->fillAmount = curAmount / static_cast<float>(MaxAmount);
    if (zuidatianshu) zuidatianshu->text = std::to_string(MaxAmount);
}

void shenqingbanhao::Banhaoshenqing_JingYanTiao() {
    data = CurrentRecord();
    if (data && shenqingbanhaoText) shenqingbanhaoText->text = std::to_string(data->banhaotime_current);
}

void shenqingbanhao::openShenqingbanhaoPanel() {
    data = CurrentRecord();
    if (!data || data->BanHao_shenqing_yesno) return;
    SetActive(shenqingbanhao_Panel, true);
    SetActive(shenqingbanhao_Panel_background, true);
}

void shenqingbanhao::closeShenqingbanhaoPanel() {
    SetActive(shenqingbanhao_Panel, false);
    SetActive(shenqingbanhao_Panel_background, false);
}

void shenqingbanhao::Apply(int kind) {
    data = CurrentRecord();
    if (!data) return;
    data->putongbanhaoORguagngaobanhao = kind;
    if (shenqing) shenqing->interactable = false;
    closeShenqingbanhaoPanel();
    // Shows the chosen length at once; the bar itself is next redrawn by CountPermitDay or
    // ShowPendingPermit.
    if (zuidatianshu) zuidatianshu->text = std::to_string(PermitDays(kind));
    data->BanHao_shenqing_yesno = true;
}

void shenqingbanhao::putongshenqing() { Apply(kOrdinaryPermit); }

void shenqingbanhao::Shenqinag_guagngao() {
    data = CurrentRecord();
    if (!data) return;
    // The reward runs on a later frame: the controller is looked up again then.
    PlayRewardedVideo([] {
        Debug::Log("申请了么");
        With<shenqingbanhao>([](auto& permit) { permit.Apply(kVideoPermit); });
    });
}
