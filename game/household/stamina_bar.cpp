/*
 * Draws the player's stamina as a bar filled by current over maximum and as a number read from
 * PlayerData.
 */
#include "game/household/stamina_bar.h"

#include <algorithm>
#include <string>

#include "game/core/global_controller.h"

void TiLiTiao::Start() {
    const PlayerData& d = *GlobalController::Instance()->Data;
    UpdataBar(static_cast<float>(d.PlayerTiLi_Current), d.PlayerTiLi_Max);
    Tili();
}

void TiLiTiao::UpdataBar(float curAmount, int MaxAmount) {
    if (!GameProductionProgressBar) return;
    // A maximum of 0 gives an empty bar, not a division by zero; 30 of 120 fills 0.25.
    const float fill = MaxAmount > 0 ? curAmount / static_cast<float>(MaxAmount) : 0.0f;
    GameProductionProgressBar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

void TiLiTiao::Tili() {
    if (TiliNum) TiliNum->text = std::to_string(GlobalController::Instance()->Data->PlayerTiLi_Current) + "%";
}
