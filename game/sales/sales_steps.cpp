/*
 * Carries one title's sale forward through fields of the PlayerData passed in, so each step relies
 * on what earlier ones stored. ApplyPrice sets the factor that SellFirstDay uses and the heat that
 * SellStep uses. SellStep then works from the first-day copies, WinFans reads the copies it just
 * sold, and CoolAndCountDay takes off the heat loss it fixed. ChargePlatformShare comes last,
 * because it needs the revenue total SellStep keeps.
 */
#include "game/sales/sales_steps.h"

#include <algorithm>
#include <cstdint>

#include "engine/saturating.h"
#include "game/core/player_data.h"
#include "game/sales/sales_numbers.h"
#include "game/sales/sales_tables.h"

namespace {
bool IsLevel(int level) { return level >= 1 && level <= 10; }
}  // namespace

double RatingSum(const PlayerData& d) {
    return d.MainTypeLevelNow + d.MeishuPingfen + d.JuqingPingfen + d.JiqiaoPingfen + d.YinyuePingfen;
}

double TitleRating(const PlayerData& d) {
    // A rating sum of 20 with only the desktop computer gives 10 + 3 = 13.
    return RatingSum(d) * 0.5 + ComputerRatingBonus(d.bijibendiannao_YesNo, d.xianshiqidiannao_YesNo);
}

PriceEffect ApplyPrice(PlayerData& d) {
    PriceEffect effect;
    const auto cell = PriceCellFor(d.LinShiShouJia, d.DangQianZuoPinPingFen);
    if (!cell) return effect;
    effect.applied = true;
    d.AjiageDengji = cell->factor;
    // Heat is added, not set, so a second call on the same record would count it twice.
    d.GameReDu += cell->heat;
    effect.heatFromPrice = cell->heat;
    if (IsLevel(d.PlayerMeiShu)) {
        effect.heatFromArt = 0.5 * (d.PlayerMeiShu + 1);
        d.GameReDu += effect.heatFromArt;
    }
    return effect;
}

double SellFirstDay(PlayerData& d) {
    // A level outside 1..10 keeps the multiplier already in the record.
    if (const auto m = TechniqueMultiplier(d.PlayerJiQiao)) d.Jiqiao_shoumai_num = *m;
    const double r = d.DangQianZuoPinPingFen;
    const double company = d.GongSi ? 1 + d.Gongsi_xiaoliang_num / 100.0 : 1;
    // Fans join before the division: at rating 5 the divisor is 400, so 400 fans add one copy.
    d.MaiChuNum = (d.Jiqiao_shoumai_num * r * d.AjiageDengji * d.APlayerNum * d.GameZengjiaXiaoLiang * company +
                   static_cast<double>(d.Fans_Num)) /
                  FirstDayDivisor(r);
    // The product in 32-bit arithmetic (whole copies times a whole price: R leaves it as it is, short of the
    // float range).
    const double revenue = R32Product(R(d.MaiChuNum), d.LinShiShouJia);
    d.Money += revenue;
    d.Money_Num = d.Money;
    return revenue;
}

double SellStep(PlayerData& d) {
    if (d.Redukaiguan) {
        // Heat 9 over 18 days gives a loss of 0.5, which later steps reuse while the flag stays
        // off.
        d.a = d.GameReDu / d.GameShouMaiChiXuTianShu;
        d.Redukaiguan = false;
    }
    const double r = d.DangQianZuoPinPingFen;
    d.HouXuMaiChuNum = d.MaiChuNum * d.GameReDu * TelevisionFactor(d.dianshiji_YesNo) * d.JiqiaoPingfen *
                       d.GameZengjiaXiaoLiang * d.Jiqiao_shoumai_num / FollowUpDivisor(r);
    d.HouXuZongMaiChuNum += d.HouXuMaiChuNum;
    d.HouXuZongMaiChujiaNum = R32Sum(d.HouXuZongMaiChuNum, d.MaiChuNum);
    d.MaiChuNum_FenShu = R32Product(d.MaiChuNum, d.LinShiShouJia);
    d.HuoDeMoney = d.MaiChuNum_FenShu + R32Product(d.HouXuZongMaiChuNum, d.LinShiShouJia);
    const double revenue = R32Product(d.HouXuMaiChuNum, d.LinShiShouJia);
    d.Money += revenue;
    d.Money_Num = d.Money;
    return revenue;
}

double WinFans(PlayerData& d) {
    const double r = d.DangQianZuoPinPingFen;
    // Without a company, rating 8 and story level 3 give 0.22 + 0.06 = 0.28 fans per copy.
    d.num = FanRate(r, d.GongSi);
    if (d.GongSi) d.num += d.Gongsi_fensi_num / 100.0;
    d.num += StoryFanBonus(d.PlayerJuQing, d.GongSi);
    const double won = R(d.HouXuMaiChuNum * d.num);
    d.Fans += won;
    d.b = won;
    // A sale never takes fans away, and the counts stop at their type's limit instead of wrapping negative.
    d.Fans_Num = SaturatingAdd(d.Fans_Num, SaturatingCast<int64_t>(std::max(won, 0.0)));
    d.LINSHI_GetFans = SaturatingCast<int64_t>(d.Fans);
    return won;
}

void CoolAndCountDay(PlayerData& d) {
    if (d.GameReDu > 1) {
        d.GameReDu -= d.a;
        // Heat multiplies the copies of SellStep, so cooling stops at 1: 1.3 less 0.5 becomes 1,
        // not 0.8.
        if (d.GameReDu < 1) d.GameReDu = 1;
    }
    if (d.DateTime_Ri == 24) d.GameShouMaiChiXuTianShu = SaturatingSub(d.GameShouMaiChiXuTianShu, 1);
}

double ChargePlatformShare(PlayerData& d) {
    const double before = d.Money;
    d.Money = R32Diff(d.Money, d.PingTaiFeiYong * d.HuoDeMoney);
    // Taken from the balances, so it includes the 32-bit rounding.
    return before - d.Money;
}
