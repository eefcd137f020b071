// Counts and sums of a long career at the limits of their types: the sales model's 32-bit steps, the company's
// experience and level, the partner's level and upkeep and the month's charge stay finite and never wrap.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/household/partner.h"
#include "game/sales/sales_model.h"
#include "game/sales/sales_numbers.h"
#include "game/sales/sales_steps.h"
#include "sales/sales_fixture.h"

namespace {
constexpr float kFloatMax = std::numeric_limits<float>::max();
constexpr int kIntMax = std::numeric_limits<int>::max();

// The 32-bit steps of the model hold at the largest float instead of the undefined conversion of a larger double.
TEST(SalesLimits, ThirtyTwoBitStepsStopAtTheLargestFloat) {
    const struct {
        double value;
        double expected;
    } cases[] = {
        {R(1e300), kFloatMax},
        {R(-1e300), -kFloatMax},
        {R32Product(1e30, 1e30), kFloatMax},
        {R32Sum(3e38, 3e38), kFloatMax},
        {R32Diff(-3e38, 3e38), -kFloatMax},
        {R(2.5), 2},  // halves to even, as ever
        {R32Product(206.25, 30), 6188},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, c.expected);
}

class LimitsTest : public SalesTest {};

// A title's sale on a record of the largest figures: money and copies finite, fans at their limit.
TEST_F(LimitsTest, ASaleOnTheLargestFiguresStaysFiniteAndFansStayAtTheirLimit) {
    PlayerData& d = Data();
    d.Fans_Num = std::numeric_limits<int64_t>::max();
    d.Money = 1e300;
    d.MaiChuNum = 1e38;
    d.GameReDu = 10;
    d.JiqiaoPingfen = 3;
    d.Jiqiao_shoumai_num = 1.38;
    d.GameZengjiaXiaoLiang = 2.6;
    d.GameShouMaiChiXuTianShu = 24;
    d.LinShiShouJia = 133;
    d.DangQianZuoPinPingFen = 16.5;
    d.Redukaiguan = true;
    for (int i = 0; i < 10; ++i) {
        const double paid = SellStep(d);
        WinFans(d);
        CoolAndCountDay(d);
        EXPECT_TRUE(std::isfinite(paid));
        EXPECT_TRUE(std::isfinite(d.Money));
        EXPECT_TRUE(std::isfinite(d.HouXuZongMaiChujiaNum));
        EXPECT_EQ(d.Fans_Num, std::numeric_limits<int64_t>::max());
        EXPECT_GE(d.LINSHI_GetFans, 0);
    }
    EXPECT_EQ(d.HouXuZongMaiChujiaNum, kFloatMax);
    d.PingTaiFeiYong = 0.4;
    ChargePlatformShare(d);
    EXPECT_TRUE(std::isfinite(d.Money));
}

// The company's experience and level and the partner's level and upkeep stop at the largest int.
TEST_F(LimitsTest, CompanyAndPartnerCountsStopAtTheLargestInt) {
    PlayerData& d = Data();
    d.GongSi = true;
    d.GongSi_Level = kIntMax;
    d.GongSi_CurrentXP = kIntMax - 5;
    d.bijibendiannao_YesNo = true;
    d.MainTypeLevelNow = 15;
    d.MeishuPingfen = d.JuqingPingfen = d.JiqiaoPingfen = d.YinyuePingfen = 3;
    MoneyJiSuan::Instance()->AGamePingFen();
    EXPECT_EQ(d.GongSi_Level, kIntMax);
    EXPECT_GE(d.GongSi_CurrentXP, 0);

    d.Qinglv = true;
    d.QinglvLevel = kIntMax;
    d.Meiyuebaoyangfei = kIntMax - 1000;
    d.QingLvjingyan_current = 99;
    EXPECT_TRUE(AddPartnerExperience(d, 24));
    EXPECT_EQ(d.QinglvLevel, kIntMax);
    EXPECT_EQ(d.Meiyuebaoyangfei, kIntMax);

    // The month's charge of that upkeep on the largest debt stays a finite number.
    d.Money = -1.7e308;
    d.DateTime = 29;
    d.DateTime_Ri = 24;
    Hour();
    EXPECT_TRUE(std::isfinite(d.Money));
}
}  // namespace
