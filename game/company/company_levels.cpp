/*
 * Computes the level table from formulas and holds the founding thresholds and the reset, working
 * on the record alone.
 */
#include "game/company/company_levels.h"

#include <algorithm>

#include "game/core/player_data.h"

// Level 3 gives a fee of 150000, fans 11 (next 14) and sales 16 (next 19). Level 12 is clamped to
// 10: 500000, 32 and 37, with 0 for both next values.
CompanyLevelRow CompanyLevel(int level) {
    const int l = std::clamp(level, 1, kCompanyTopLevel);
    const bool top = l == kCompanyTopLevel;
    return {50000 * l, 3 * l + 2, top ? 0 : 3 * (l + 1) + 2, 3 * l + 7, top ? 0 : 3 * (l + 1) + 7};
}

void ApplyCompanyLevel(PlayerData& d) {
    const CompanyLevelRow row = CompanyLevel(d.GongSi_Level);
    d.GongSi_Guanlifei = row.fee;
    d.Gongsi_fensi_num = row.fans;
    d.GongSi_fensi_num_nextleve = row.fansNext;
    d.Gongsi_xiaoliang_num = row.sales;
    d.GongSi_xiaoliang_num_nextleve = row.salesNext;
}

// Reaching a threshold exactly is enough.
bool EnoughTitles(const PlayerData& d) { return d.zuopinNum >= kFoundingTitles; }
bool EnoughFans(const PlayerData& d) { return d.Fans_Num >= kFoundingFans; }
bool EnoughMoney(const PlayerData& d) { return d.Money >= kFoundingMoney; }
bool CanFoundCompany(const PlayerData& d) { return EnoughTitles(d) && EnoughFans(d) && EnoughMoney(d); }

// The fee is 0 because there is no company to pay for; a later founding puts the row of level 1
// over these figures.
void ResetCompany(PlayerData& d) {
    d.GongSi = false;
    d.GongSiName = "";
    d.GongSi_Level = 1;
    d.GongSi_Guanlifei = 0;
    d.GongSi_CurrentXP = 0;
    d.Gongsi_fensi_num = 5;
    d.GongSi_fensi_num_nextleve = 10;
    d.Gongsi_xiaoliang_num = 10;
    d.GongSi_xiaoliang_num_nextleve = 15;
}
