/*
 * Switches the company's screens on and off and fills the company screen's figures. The flag
 * GongSi in the record decides which screen opens. The work is shared with GongsiJiaoben in both
 * directions: this class asks it for the conditions and the experience display, and it calls
 * ShowCompanyFigures right after a founding.
 */
#include "game/company/company_button.h"

#include <string>

#include "game/company/company.h"
#include "game/company/company_levels.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/player_data.h"
#include "game/core/text_format.h"
#include "game/core/widget_helpers.h"

namespace {
std::string Percent(int value) { return std::to_string(value) + "%"; }
}  // namespace

void GongSiOpenClose::Awake() { LoadSettings("transitions.company"); }

void GongSiOpenClose::OpenGongsiPanel() {
    data = CurrentRecord();
    if (!data) return;
    if (!data->GongSi) {
        SetActive(GongSiPanel, true);
        SetActive(GongsiBackGround, true);
        // The condition texts, the hint and the button are brought up to date at each opening, as
        // titles, fans and money may have changed since.
        With<GongsiJiaoben>([](auto& c) { c.tiaojian(); });
        return;
    }
    SetActive(gongsizhujiemian, true);
    SetActive(gongsizhujiemian_background, true);
    ShowCompanyFigures();
}

void GongSiOpenClose::ShowCompanyFigures() {
    data = CurrentRecord();
    if (!data) return;
    // Comes before the texts, which only print what this call puts into the record.
    ApplyCompanyLevel(*data);
    // The name comes from the record each time: after a restart the screen has not seen the naming.
    With<GongsiJiaoben>([this](auto& c) { SetText(c.GongSiName_Show, data->GongSiName.value_or("")); });
    SetText(Guanlifei, PlainFigure(data->GongSi_Guanlifei));
    SetText(Gongsi_level_show, std::to_string(ShownCompanyLevel(data->GongSi_Level)));
    With<GongsiJiaoben>([](auto& c) { c.Gongsi_jingyan(); });
    SetText(gongsi_fensi_num, Percent(data->Gongsi_fensi_num));
    SetText(gongsi_fensi_num_next, Percent(data->GongSi_fensi_num_nextleve));
    SetText(gongsi_xiaoliang_num, Percent(data->Gongsi_xiaoliang_num));
    SetText(gongsi_xiaoliang_num_next, Percent(data->GongSi_xiaoliang_num_nextleve));
}

void GongSiOpenClose::gongsiname_jiemian() {
    SetActive(gongsiname_panle, true);
    SetActive(gongsiname_panle_back, true);
    // The naming dialog lies over the founding screen, whose backdrop stays on beneath it.
    SetActive(GongsiBackGround, true);
    SetActive(NameHint, false);
}

void GongSiOpenClose::CloseNamePanel() {
    SetActive(gongsiname_panle, false);
    SetActive(gongsiname_panle_back, false);
}

void GongSiOpenClose::CloseGongsiPanel() {
    // Both screens' close buttons end here, so everything is switched off whichever one was open,
    // an unfinished naming included.
    CloseNamePanel();
    for (GameObject* o : {GongSiPanel, GongsiBackGround, gongsizhujiemian, gongsizhujiemian_background})
        SetActive(o, false);
}
