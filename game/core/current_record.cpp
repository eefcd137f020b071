/*
 * Looks the controller up afresh on each call, so callers get null while none exists.
 */
#include "game/core/current_record.h"

#include "game/core/global_controller.h"

PlayerData* CurrentRecord() {
    auto* g = GlobalController::Instance();
    return g ? g->Data.get() : nullptr;
}
