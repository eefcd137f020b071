#include "game/company/company_closing.h"

#include "game/company/company.h"
#include "game/company/company_levels.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/message_log.h"
#include "game/core/player_data.h"
#include "game/core/save_controller.h"
#include "game/core/widget_helpers.h"

void Daobi::dakaiquerenjiemian() {
    SetActive(querenpanel, true);
    SetActive(querenpanel_back, true);
}

void Daobi::quxiao() {
    SetActive(querenpanel, false);
    SetActive(querenpanel_back, false);
}

void Daobi::queren() {
    data = CurrentRecord();
    if (!data) return;
    quxiao();
    SetActive(gongsi, false);
    SetActive(gognsiback, false);
    const std::string name = data->GongSiName.value_or("");
    ResetCompany(*data);
    // A company founded later gets a name of its own: nothing of this one stays in the naming field.
    With<GongsiJiaoben>([](auto& c) {
        if (c.GongSiName) c.GongSiName->SetText("");
        SetText(c.GongSiName_Show, "");
    });
    LogMessage("MSG_CompanyClosed", {name});
    // Written at once, so a restart does not bring the company back.
    SaveUnlessDeveloping(*data);
}
