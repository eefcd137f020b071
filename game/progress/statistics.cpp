#include "game/progress/statistics.h"

#include "game/core/global_controller.h"

void StatisticController::UpdateTime() {
    // One in-game hour played.
    if (auto* g = GlobalController::Instance()) g->Data->TotalTime += 1;
}
