/*
 * Checks the founding conditions, founds the company when its name is confirmed, and keeps the
 * level and experience display in step with the record. The opener calls tiaojian when the
 * founding screen opens; confirming a name runs Gongsiname, which marks the record, applies the
 * level, refreshes the screen through the opener and saves. The opener in turn calls
 * Gongsi_jingyan for the experience part. Operations on the record fetch it anew through Record
 * and do nothing when there is none.
 */
#include "game/company/company.h"

#include <algorithm>
#include <string>

#include "game/company/company_button.h"
#include "game/company/company_levels.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/event_notices.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/message_log.h"
#include "game/core/save_controller.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"

void GongsiJiaoben::Awake() { LoadSettings("transitions.company"); }

// The fee and bonuses stored in a loaded record are overwritten from the level table, so a change
// to the table also reaches existing companies.
void GongsiJiaoben::Start() {
    if (PlayerData* d = Record(); d && d->GongSi) ApplyCompanyLevel(*d);
}

PlayerData* GongsiJiaoben::Record() { return data = CurrentRecord(); }

void GongsiJiaoben::tiaojian() {
    PlayerData* d = Record();
    if (!d) return;
    const bool met = CanFoundCompany(*d);
    // The hint and the button are opposites: with one condition unmet the hint shows and the
    // button cannot be pressed.
    SetActive(chuangjiangongsi, !met);
    if (chuangjiangongsi_button) chuangjiangongsi_button->interactable = met;
    ui::ShowCondition(zuopin, EnoughTitles(*d),
                      Tr("Company_TitlesCondition", {std::to_string(d->zuopinNum), std::to_string(kFoundingTitles)}));
    const auto fansShown = ConditionFigures(static_cast<double>(d->Fans_Num), static_cast<double>(kFoundingFans));
    ui::ShowCondition(fans, EnoughFans(*d), Tr("Company_FansCondition", {fansShown.first, fansShown.second}));
    const auto moneyShown = ConditionFigures(d->Money, kFoundingMoney);
    ui::ShowCondition(money, EnoughMoney(*d), Tr("Company_MoneyCondition", {moneyShown.first, moneyShown.second}));
}

// The conditions are not tested again here; this relies on the naming dialog being reached through
// the button that tiaojian enables.
void GongsiJiaoben::Gongsiname() {
    PlayerData* d = Record();
    if (!d) return;
    const std::optional<std::string> typed = TypedName(GongSiName, NameHint);
    // Without a usable name nothing has changed yet: the dialog stays open and the record is
    // untouched.
    if (!typed) return;
    const std::string& name = *typed;
    d->GongSiName = name;
    SetText(GongSiName_Show, name);

    SetActive(gongsiname_panel, false);
    if (GongSiPanel) {
        GongSiPanel->SetActive(true);
        StartCoroutine(ShowPanel(GongSiPanel));  // grows in real time, paused or not
    }
    SetActive(GongSiPanelbackground, true);
    SetActive(Meiyouchuangjiangongsi, false);
    SetActive(meiyouchuangjiangongsi_backgroud, false);
    SetActive(gongsiname_panel_backgroud, false);

    // Must come before ShowCompanyFigures, since Gongsi_jingyan applies the level and shows the
    // top-level note only for a founded company.
    d->GongSi = true;
    ApplyCompanyLevel(*d);  // the fee and bonuses of its level from the first month on
    if (gongsiOpenClose) gongsiOpenClose->ShowCompanyFigures();
    // Read after ApplyCompanyLevel, so the message names the fee of the level, 50000 at level 1,
    // and not the 0 of a record without a company.
    const std::vector<std::string> said = {name, std::to_string(d->GongSi_Guanlifei)};
    LogMessage("MSG_CompanyFounded", said, LogKind::Important);
    ShowEventNotice("Icons/company", Tr("MSG_CompanyFoundedNotice", said), PressOf(CompanyButton()));
    With<SavaController>([](auto& s) { s.Save(); });
}

Button* GongsiJiaoben::CompanyButton() const {
    return gongsiOpenClose ? gongsiOpenClose->gameObject()->GetComponent<Button>() : nullptr;
}

// Reads the fee and sales bonus as they stand in the record, so ApplyCompanyLevel has to run for
// the new level first. Reaching level 10 is still announced, level 11 is not.
void GongsiJiaoben::AnnounceLevel() {
    const PlayerData* d = Record();
    // Past the top level nothing changes: the screen says the top is reached, and no notice counts on.
    if (!d || !d->GongSi || d->GongSi_Level > kCompanyTopLevel) return;
    AnnounceEvent(
        "Icons/company", "MSG_CompanyLevelUp",
        {std::to_string(d->GongSi_Level), std::to_string(d->Gongsi_xiaoliang_num), std::to_string(d->GongSi_Guanlifei)},
        PressOf(CompanyButton()));
}

void GongsiJiaoben::Gongsi_jingyan() {
    PlayerData* d = Record();
    if (!d) return;
    // Called after a title has brought experience: the level may have risen, and fee and bonuses follow it.
    if (d->GongSi) ApplyCompanyLevel(*d);

    SetText(jingyanNum, std::to_string(d->GongSi_CurrentXP));
    SetText(jingyanMax, "/ " + std::to_string(d->GongSi_NeedXP));
    SetText(gongsi_level, std::to_string(ShownCompanyLevel(d->GongSi_Level)));
    SetActive(TopLevelNote, d->GongSi && d->GongSi_Level >= kCompanyTopLevel);
    Gongsi_UpdataBar(static_cast<float>(d->GongSi_CurrentXP), d->GongSi_NeedXP);
}

// With 50 of 200 the bar is a quarter full. A maximum of 0 or less gives an empty bar and avoids
// dividing by zero.
void GongsiJiaoben::Gongsi_UpdataBar(float curAmount, int MaxAmount) {
    // Experience past a full bar (a bonus added after the level check) shows as a full bar.
    if (Gongsi_xp) Gongsi_xp->fillAmount = MaxAmount > 0 ? std::clamp(curAmount / MaxAmount, 0.0f, 1.0f) : 0.0f;
}
