/*
 * Draws the current record's stamina as a bar fill and a number, once at the start and again
 * whenever UpdataBar or Tili is called.
 */
#include "game/core/stamina_bar.h"

#include <algorithm>
#include <string>

#include "game/core/current_record.h"
#include "game/core/player_data.h"

void TiLiTiao::Start() {
    const PlayerData* d = CurrentRecord();
    if (!d) return;
    UpdataBar(static_cast<float>(d->PlayerTiLi_Current), d->PlayerTiLi_Max);
    Tili();
}

void TiLiTiao::UpdataBar(float curAmount, int MaxAmount) {
    if (!GameProductionProgressBar) return;
    // A maximum of 0 gives an empty bar instead of a division by zero.
    const float fill = MaxAmount > 0 ? curAmount / static_cast<float>(MaxAmount) : 0.0f;
    GameProductionProgressBar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

void TiLiTiao::Tili() {
    const PlayerData* d = CurrentRecord();
    if (TiliNum && d) TiliNum->text = std::to_string(d->PlayerTiLi_Current) + "%";
}
