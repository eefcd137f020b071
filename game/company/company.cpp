#include "game/company/company.h"

#include <algorithm>
#include <string>

#include "engine/time.h"
#include "game/company/company_button.h"
#include "game/company/company_levels.h"
#include "game/core/controller_call.h"
#include "game/core/global_controller.h"
#include "game/core/message_log.h"
#include "game/core/save_controller.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"
#include "game/development/current_record.h"

void GongsiJiaoben::Awake() { LoadSettings("transitions.company"); }

void GongsiJiaoben::Start() {
    if (PlayerData* d = Record(); d && d->GongSi) ApplyCompanyLevel(*d);
}

PlayerData* GongsiJiaoben::Record() { return data = CurrentRecord(); }

void GongsiJiaoben::tiaojian() {
    PlayerData* d = Record();
    if (!d) return;
    const bool met = CanFoundCompany(*d);
    SetActive(chuangjiangongsi, !met);
    if (chuangjiangongsi_button) chuangjiangongsi_button->interactable = met;
    ui::ShowCondition(
        zuopin, EnoughTitles(*d),
        FormatMessage("已开发作品 {0} / {1} 部", {std::to_string(d->zuopinNum), std::to_string(kFoundingTitles)}));
    ui::ShowCondition(fans, EnoughFans(*d),
                      FormatMessage("粉丝 {0} / {1}", {CompactFigure(d->Fans_Num),
                                                       CompactFigure(kFoundingFans)}));
    ui::ShowCondition(money, EnoughMoney(*d),
                      FormatMessage("资金 {0} / {1}", {CompactFigure(d->Money),
                                                       CompactFigure(kFoundingMoney)}));
}

void GongsiJiaoben::Gongsiname() {
    PlayerData* d = Record();
    if (!d) return;
    const std::optional<std::string> typed = TypedName(GongSiName, NameHint);
    if (!typed) return;
    const std::string& name = *typed;
    d->GongSiName = name;
    SetText(GongSiName_Show, name);

    SetActive(gongsiname_panel, false);
    if (GongSiPanel) {
        GongSiPanel->SetActive(true);
        // While the game stands still a transition would hold the screen at size zero.
        if (Time::timeScale > 0)
            StartCoroutine(ShowPanel(GongSiPanel));
        else
            GongSiPanel->localScale = {1, 1, 1};
    }
    SetActive(GongSiPanelbackground, true);
    SetActive(Meiyouchuangjiangongsi, false);
    SetActive(meiyouchuangjiangongsi_backgroud, false);
    SetActive(gongsiname_panel_backgroud, false);

    d->GongSi = true;
    ApplyCompanyLevel(*d);  // the fee and bonuses of its level from the first month on
    if (gongsiOpenClose) gongsiOpenClose->ShowCompanyFigures();
    LogMessage("MSG_CompanyFounded", {name, std::to_string(d->GongSi_Guanlifei)});
    With<SavaController>([](auto& s) { s.Save(); });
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

void GongsiJiaoben::Gongsi_UpdataBar(float curAmount, int MaxAmount) {
    // Experience past a full bar (a bonus added after the level check) shows as a full bar.
    if (Gongsi_xp) Gongsi_xp->fillAmount = MaxAmount > 0 ? std::clamp(curAmount / MaxAmount, 0.0f, 1.0f) : 0.0f;
}
