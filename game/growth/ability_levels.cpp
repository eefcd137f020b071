/*
 * Carries out one study attempt for an ability chosen by row index. Money is checked before
 * stamina, and a shortage of either leads to a prompt instead of a gain. The row's member pointers
 * let one function serve all four abilities, and each outcome ends in the same save call.
 */
#include "game/growth/ability_levels.h"

#include "engine/platform.h"
#include "game/core/controller_call.h"
#include "game/core/ledger.h"
#include "game/core/player_data.h"
#include "game/core/save_controller.h"
#include "game/core/shortfall_prompts.h"
#include "game/growth/growth_rules.h"

namespace {
void Study(PlayerData& d, int ability) {
    const AbilityRow& a = *AbilityAt(ability);
    if (d.Money < d.*(a.price)) {
        With<MoneyIsNot>([](auto& prompt) { prompt.MoneyTishikuang(); });
    } else if (d.PlayerTiLi_Current < kStudyStamina) {
        With<MoneyIsNot>([](auto& prompt) { prompt.TiliYesNo(); });
    } else {
        d.*(a.experience) += Random::Range(5, 25);
        d.PlayerTiLi_Current -= kStudyStamina;
        d.Money -= d.*(a.price);
        // Booked before the level-up below replaces the price, so the ledger shows what was really
        // paid.
        RecordMoney(d, MoneyCategory::Study, -(d.*(a.price)));
        // At most one level per attempt: the experience was below 100 and a draw adds at most 24.
        if (d.*(a.experience) >= 100) {
            d.*(a.experience) -= d.*(a.experiencePerLevel);
            d.*(a.level) += 1;
            d.*(a.price) = AbilityStudyPrice(d.*(a.level));
        }
    }
    SaveUnlessDeveloping(d);
}
}  // namespace

void MeishuShengji(PlayerData& d) { Study(d, 0); }
void JuqingShengji(PlayerData& d) { Study(d, 1); }
void JiqiaoShengji(PlayerData& d) { Study(d, 2); }
void YinyueShengji(PlayerData& d) { Study(d, 3); }
