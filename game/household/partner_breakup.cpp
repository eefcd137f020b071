/*
 * Runs the break-up: fenshou opens the confirmation, then either quxiaofenshou closes it again or
 * querenfenshou resets the partner, closes both windows, logs the message and saves.
 */
#include "game/household/partner_breakup.h"

#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/message_log.h"
#include "game/core/player_data.h"
#include "game/core/save_controller.h"
#include "game/core/widget_helpers.h"
#include "game/household/partner.h"

void Fenshou::fenshou() {
    SetActive(querenfenshoupanel, true);
    SetActive(querenfenshoupanel_back, true);
}

void Fenshou::quxiaofenshou() {
    SetActive(querenfenshoupanel, false);
    SetActive(querenfenshoupanel_back, false);
}

void Fenshou::querenfenshou() {
    PlayerData* d = CurrentRecord();
    if (!d) return;
    // Copied before the reset, so the message does not depend on what the reset leaves in the
    // record.
    const std::string name = d->QingLvName.value_or("");
    ResetPartner(*d);
    quxiaofenshou();
    SetActive(qinglvpanel, false);
    SetActive(qinglvpanel_back, false);
    LogMessage("MSG_PartnerBrokeUp", {name});
    SaveUnlessDeveloping(*d);
}
