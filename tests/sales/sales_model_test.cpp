// The launch and the sales steps in the running game: the worked example to the yuan, the company's
// experience, furniture, cooling, and the day count that ends the sale.
#include <gtest/gtest.h>

#include "game/sales/sales_model.h"
#include "game/sales/sales_numbers.h"
#include "sales_fixture.h"

namespace {
// Checks the sales arithmetic in two ways: through the player's steps, where Release runs the
// whole launch and Hour the later steps, and by calling the model's methods directly on a record
// prepared by hand. Direct calls follow the launch's dependencies: AGamePingFen sets the rating,
// Ajiage the price factor and heat, MoneySuanFa the first-day copies, and ShengYuFenShu one sales
// step built on those copies. All of them work on the shared record, so tables that loop in one
// scene must reset the fields that an earlier case changed.
class SalesModelTest : public SalesTest {
protected:
    MoneyJiSuan& Model() { return *MoneyJiSuan::Instance(); }
};

TEST_F(SalesModelTest, TheWorkedExampleComesOutToTheYuan) {
    FinishTitle();
    Promote("toggles_guagngao");  // advertising: the multiplier 1 becomes 1.2
    EXPECT_TRUE(IsActive("MoneyShezhi_panel"));
    const double before = Data().Money;  // 100000 - 20000
    EXPECT_DOUBLE_EQ(before, 80000);
    Release(30);
    const PlayerData& d = Data();
    EXPECT_TRUE(d.ShiFouZhengZaiFaShou);
    EXPECT_DOUBLE_EQ(d.DangQianZuoPinPingFen, 2.5);
    EXPECT_DOUBLE_EQ(d.AjiageDengji, 0.5);
    EXPECT_DOUBLE_EQ(d.Jiqiao_shoumai_num, 1.10);
    // 1.1 x 2.5 x 0.5 x 50000 / 400 gives 171.875, and advertising's 1.2 makes it 206.25.
    EXPECT_DOUBLE_EQ(d.MaiChuNum, 206.25);
    // The count comes from the provisional rating 5. AGamePingFen overwrites AYouXiPingFen with
    // the final 2.5, so the days have to be settled from the earlier value.
    EXPECT_EQ(d.GameShouMaiChiXuTianShu, 12);
    EXPECT_DOUBLE_EQ(d.a, 0.5);
    // The heat is 3 + 2 for the price + 1 for the art = 6 at this step, and 206.25 x 6 x 1.2 x 1.1
    // / 20 = 81.675.
    EXPECT_NEAR(d.HouXuMaiChuNum, 81.675, 1e-9);
    // 206.25 + 81.675 = 287.925, rounded.
    EXPECT_EQ(d.HouXuZongMaiChujiaNum, 288);
    EXPECT_EQ(d.MaiChuNum_FenShu, 6188);
    EXPECT_EQ(d.HuoDeMoney, 8638);
    // The cash and the recorded revenue differ slightly: 206.25 x 30 = 6187.5 is recorded as 6188,
    // while Money receives 6180.
    EXPECT_DOUBLE_EQ(d.Money, before + 6180 + 2450);
    EXPECT_DOUBLE_EQ(d.Money_Num, d.Money);
    EXPECT_DOUBLE_EQ(d.num, 0.18);
    // 81.675 copies at the rate 0.18 give 14.7, rounded to 15. The first-day copies bring no fans
    // here.
    EXPECT_EQ(d.Fans, 15);
    EXPECT_EQ(d.Fans_Num, 15);
    EXPECT_EQ(d.LINSHI_GetFans, 15);
    // The step used the heat 6 and then cooled it by 0.5, the value in a.
    EXPECT_DOUBLE_EQ(d.GameReDu, 5.5);
    EXPECT_EQ(d.LinShiShouJia, 30);
    // The archive fields and the panels follow.
    EXPECT_EQ(d.LINSHI_GetMoney, 8638);
    EXPECT_DOUBLE_EQ(d.LINSHI_GamePingFen, 2.5);
    EXPECT_EQ(TextOf("Fenshu_Show"), "288");
    EXPECT_EQ(TextOf("FansShow"), "15");
    EXPECT_EQ(TextOf("PingFen"), "2.5");
    EXPECT_EQ(TextOf("TopBar/Money/MoneyText"), "88630");
    EXPECT_EQ(TextOf("TopBar/Fans/FansText"), "15");
    EXPECT_EQ(TextOf("Tuiguagn_Text"), "6");
    EXPECT_TRUE(IsActive("DiBuCaiDanLan"));
    EXPECT_TRUE(IsActive("GameTuiGuang_a"));
    EXPECT_FALSE(Find("GameTuiGuang_button")->GetComponent<Button>()->interactable);
    EXPECT_FALSE(IsActive("MoneyShezhi_panel"));
    EXPECT_EQ(Time::timeScale, 1);
}

// The base is (genre part + 3.5) / 2, to which the laptop adds 1.5 or the desktop 3. The two never
// add up. With 24.5 the base is 14, and only the text is limited to 10.
TEST_F(SalesModelTest, TheRatingTakesTheComputersAndShowsTenAtMost) {
    const struct {
        const char* what;
        bool laptop, desktop;
        double genrePart, rating;
        const char* shown;
    } cases[] = {
        {"nothing", false, false, 1.5, 2.5, "2.5"},
        {"the laptop", true, false, 1.5, 4, "4"},
        {"the laptop wins over the desktop", true, true, 1.5, 4, "4"},
        {"the desktop", false, true, 1.5, 5.5, "5.5"},
        {"a rating above 10 is shown as 10", false, false, 24.5, 14, "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FinishTitle();
        Data().bijibendiannao_YesNo = c.laptop;
        Data().xianshiqidiannao_YesNo = c.desktop;
        Data().MainTypeLevelNow = c.genrePart;
        Model().AGamePingFen();
        EXPECT_DOUBLE_EQ(Data().DangQianZuoPinPingFen, c.rating);
        EXPECT_DOUBLE_EQ(Data().AYouXiPingFen, c.rating);
        EXPECT_EQ(TextOf("PingFen"), c.shown);
    }
    // The model keeps computing with the full rating: divisor 20 and fan rate 0.28 at 14.
    Data().GameShouMaiChiXuTianShu = 12;
    // The last case's rating of 14 is still in the record. MoneySuanFa goes first because the step
    // is computed from its first-day copies.
    Model().MoneySuanFa();
    Model().ShengYuFenShu();
    EXPECT_DOUBLE_EQ(Data().num, 0.28 + 0.02);
}

// A level costs 100: 95 + 70 = 165 leaves 65 at level 2, while 150 + 70 = 220 leaves 120, which is
// not spent on a second level in the same call.
TEST_F(SalesModelTest, ATitleRaisesTheCompanyByOneLevelAtMostAndTheLaptopAddsAMusicBonus) {
    const struct {
        const char* what;
        bool company, laptop;
        double genrePart;  // with scores 1, 1, 1, 0.5: rating (genrePart + 3.5) / 2 (+ 1.5 with the laptop)
        int xpBefore, music;
        int gained, xpAfter, level;
        const char* shown;  // the company panel's experience, redrawn before the music bonus
    } cases[] = {
        {"no company", false, false, 1.5, 0, 1, 0, 0, 1, "0"},
        {"rating 2.5 earns 10", true, false, 1.5, 0, 1, 10, 10, 1, "10"},
        {"rating 16 earns 70 and one level", true, false, 28.5, 95, 1, 70, 65, 2, "65"},
        {"one level even with 220", true, false, 28.5, 150, 1, 70, 120, 2, "120"},
        // Rating 4 earns 10 (95, no level), then music level 3 adds 20 unchecked.
        {"the laptop's music bonus comes after the check", true, true, 1.5, 85, 3, 10 + 20, 95 + 20, 1, "95"},
        {"the laptop without a company gives nothing", false, true, 1.5, 0, 10, 0, 0, 1, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FinishTitle();
        PlayerData& d = Data();
        d.GongSi = c.company;
        d.bijibendiannao_YesNo = c.laptop;
        d.MainTypeLevelNow = c.genrePart;
        d.GongSi_CurrentXP = c.xpBefore;
        d.GongSi_Level = 1;
        // Cleared because the cases without a company expect 0 and would otherwise read the gain
        // of the case before.
        d.Gongsi_dangqian_zengjiaxp = 0;
        d.playerYinYue = c.music;
        Model().AGamePingFen();
        EXPECT_EQ(d.Gongsi_dangqian_zengjiaxp, c.gained);
        EXPECT_EQ(d.GongSi_CurrentXP, c.xpAfter);
        EXPECT_EQ(d.GongSi_Level, c.level);
        EXPECT_EQ(TextOf("jingyanNum"), c.shown);
    }
}

// Shows which factor acts where: the company's 10 percent raises the first-day copies and reaches
// the step through them, while the television multiplies only the step. A price of 134 lies
// outside the bands, so neither price nor art adds heat, even at art level 10.
TEST_F(SalesModelTest, PriceArtCompanyAndTelevisionShapeTheSales) {
    const struct {
        const char* what;
        int price, art;
        bool company, television;
        double heatAfterAjiage, factor, firstDay, firstStep;
    } cases[] = {
        // Rating 2.5, base 50000, technique 1.10, multiplier 1: 1.1 x 2.5 x factor x 50000 / 400.
        {"price 26, art 7", 26, 7, false, false, 3 + 2.5 + 4, 1, 343.75, 343.75 * 9.5 * 1.1 / 20},
        {"art level 10 adds 5.5", 30, 10, false, false, 3 + 2 + 5.5, 0.5, 171.875, 171.875 * 10.5 * 1.1 / 20},
        {"a price of 134 adds no heat", 134, 10, false, false, 3, 0.5, 171.875, 171.875 * 3 * 1.1 / 20},
        {"a company at 10 percent", 30, 1, true, false, 6, 0.5, 171.875 * 1.1, 171.875 * 1.1 * 6 * 1.1 / 20},
        {"the television", 30, 1, false, true, 6, 0.5, 171.875, 171.875 * 6 * 1.5 * 1.1 / 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FinishTitle();
        PlayerData& d = Data();
        d.AjiageDengji = 0.5;  // what a price outside the bands leaves in place
        d.Fans_Num = 0;        // the fans of the cases before would add to the first-day copies
        d.PlayerMeiShu = c.art;
        d.GongSi = c.company;
        d.dianshiji_YesNo = c.television;
        d.LinShiShouJia = c.price;
        // On whenever Ajiage is expected to add heat; the cooling test turns it off.
        d.Redukaiguan = true;
        d.GameShouMaiChiXuTianShu = 12;
        Model().AGamePingFen();
        Model().Ajiage();
        // Read before ShengYuFenShu, which lowers the heat after using it.
        EXPECT_DOUBLE_EQ(d.GameReDu, c.heatAfterAjiage);
        EXPECT_DOUBLE_EQ(d.AjiageDengji, c.factor);
        Model().MoneySuanFa();
        EXPECT_NEAR(d.MaiChuNum, c.firstDay, 1e-9);
        Model().ShengYuFenShu();
        EXPECT_NEAR(d.HouXuMaiChuNum, c.firstStep, 1e-9);
    }
}

// A step takes 0.5 but does not go below 1: 1.2 becomes 1 and not 0.7. A heat already below 1 is
// left alone, so 0.8 is not raised to 1.
TEST_F(SalesModelTest, HeatCoolsToOneAndStaysThere) {
    const struct {
        double heat;
        double after[2];
    } cases[] = {{1.2, {1, 1}}, {2, {1.5, 1}}, {0.8, {0.8, 0.8}}, {1, {1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heat);
        FinishTitle();
        PlayerData& d = Data();
        d.ShiFouZhengZaiFaShou = true;
        d.GameShouMaiChiXuTianShu = 12;
        d.Redukaiguan = false;
        d.a = 0.5;
        d.GameReDu = c.heat;
        for (double expected : c.after) {
            Model().ShengYuFenShu();
            EXPECT_DOUBLE_EQ(d.GameReDu, expected);
        }
    }
}

// Zero is still a day of sale: a count of 6 needs seven day ends to reach -1. A launch at hour 24
// uses up one of them in its own step, leaving six.
TEST_F(SalesModelTest, TheSaleEndsInTheDayEndStepThatTakesTheCountBelowZero) {
    const struct {
        const char* what;
        double provisional;
        int launchHour, dayEnds;  // day ends after the launch until the sale is over
    } cases[] = {
        {"6 days, launched at hour 5", 2, 5, 7},
        {"6 days, launched at a day end", 2, 24, 6},
        {"12 days, launched at hour 1", 5, 1, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneManager::Unload();
        NewGame();
        // Must precede the release, which starts the sale at the hour then in the record.
        Data().DateTime_Ri = c.launchHour;
        FinishTitle();
        // Set after FinishTitle, which would put 5 back, and before the release, which turns it
        // into the day count.
        Data().AYouXiPingFen = c.provisional;
        Promote("toggles_zimeiti");
        Release(30);
        int dayEnds = 0, middays = 0;
        // The limit of 40 day ends keeps a sale that never closes from hanging the test.
        while (Data().ShiFouZhengZaiFaShou && dayEnds < 40) {
            Hour();
            if (Data().DateTime_Ri == 24) ++dayEnds;
            if (Data().DateTime_Ri == 12) ++middays;
            // The view opens with the step that ends the sale, never before.
            EXPECT_EQ(IsActive("Gamexinximianban"), !Data().ShiFouZhengZaiFaShou);
        }
        EXPECT_EQ(dayEnds, c.dayEnds);
        // As many middays as day ends go by, so a count that also fell at midday would end the
        // sale in about half the time.
        EXPECT_GE(middays, c.dayEnds - 1);
        EXPECT_FALSE(IsActive("DiBuCaiDanLan"));
        EXPECT_TRUE(Data().Redukaiguan);
        Press("ZuoPinShow.QuerenGuanbi");
    }
}

TEST_F(SalesModelTest, ThePlatformShareIsChargedOnTheWholeRevenue) {
    FinishTitle();
    Promote("toggles_zimeiti");
    Release(30);
    Data().GameShouMaiChiXuTianShu = 0;  // the next day end is the last
    ToDayEnd();
    const PlayerData& d = Data();
    ASSERT_FALSE(d.ShiFouZhengZaiFaShou);
    ASSERT_EQ(d.mInfoList.size(), 1u);
    const double revenue = d.mInfoList[0].GetMoney;
    // Money_Num still holds the balance without the charge, so the difference is the platform's
    // share. It is compared with the archived revenue of the whole sale, not of the last step,
    // within one yuan for rounding.
    EXPECT_NEAR(d.Money_Num - d.Money, 0.15 * revenue, 1);
    EXPECT_EQ(TextOf("ZuoPinShow_GetMoney"), CompactFigure(revenue));
}
// One below the limit, a gain of two fans would already overflow a signed 64-bit count; the sum
// has to stop at the maximum instead.
TEST_F(SalesModelTest, FansStopAtTheLimitOfTheirCountAndNeverTurnNegative) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    const struct {
        const char* what;
        int64_t fans;
    } cases[] = {{"one below the limit", kMax - 1}, {"at the limit", kMax}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneManager::Unload();
        NewGame();
        Data().Fans_Num = c.fans;
        FinishTitle();
        Promote("toggles_zimeiti");
        Release(30);
        // Two days of ticks cover midday and day-end steps, each adding fans to a count that is
        // already full.
        for (int i = 0; i < 48 && Data().ShiFouZhengZaiFaShou; ++i) {
            Hour();
            ASSERT_EQ(Data().Fans_Num, kMax);
            // Fans feed the first-day copies and those feed each step, so a count that wrapped
            // round would show up as negative copies.
            ASSERT_GE(Data().HouXuMaiChuNum, 0);
        }
    }
}
}  // namespace
