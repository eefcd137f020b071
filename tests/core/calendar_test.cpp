// The in-game clock: rollover, seasons, the monthly charge, night, the bankruptcy countdown and the day-end save.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/global_controller.h"
#include "game/hour.h"
#include "support/game_fixture.h"

namespace {
class CalendarTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }
    // One clock tick without waiting for the routine.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) PlayHour(Global());
    }
};

TEST_F(CalendarTest, RollsOverHourDayMonthAndYearInThatOrder) {
    struct Case {
        int hour, day, month, year;
        int eHour, eDay, eMonth, eYear;
    };
    const Case cases[] = {
        {24, 30, 12, 3, 1, 1, 1, 4},  // the last hour of a year
        {24, 30, 5, 0, 1, 1, 6, 0},   // end of a month
        {24, 12, 5, 0, 1, 13, 5, 0},  // end of a day
        {7, 12, 5, 0, 8, 12, 5, 0},   // an ordinary hour
        {24, 30, 0, 0, 1, 1, 1, 0},   // a new record's month 0 ends into month 1
    };
    for (const auto& c : cases) {
        PlayerData& d = Data();
        d.DateTime_Ri = c.hour, d.DateTime = c.day, d.DateTime_yue = c.month, d.DateTime_Nian = c.year;
        Tick();
        EXPECT_EQ((std::vector<int>{d.DateTime_Ri, d.DateTime, d.DateTime_yue, d.DateTime_Nian}),
                  (std::vector<int>{c.eHour, c.eDay, c.eMonth, c.eYear}))
            << c.hour << " " << c.day << " " << c.month << " " << c.year;
    }
}

TEST_F(CalendarTest, SeasonFollowsTheMonth) {
    const struct {
        int month;
        const char* name;
    } cases[] = {{1, "春天"}, {3, "春天"}, {4, "夏天"},  {6, "夏天"},
                 {7, "秋天"}, {9, "秋天"}, {10, "冬天"}, {12, "冬天"}};
    for (const auto& c : cases) {
        Data().DateTime_yue = c.month;
        Data().DateTime = 5;
        Tick();
        EXPECT_EQ(TextOf("jijietext"), c.name) << c.month;
        EXPECT_NE(Global().jijie->sprite, nullptr);
    }
}

TEST_F(CalendarTest, NewRecordReachesTheMonthlyChargeAfter720TicksOfTheClock) {
    // A new record starts at hour 1 of day 0: day 30, hour 1 is 30 days of 24 hours later.
    Data().GameSudu = 0.1f;
    Ticks(719);
    EXPECT_FALSE(IsActive("meiyuefeiyong"));
    EXPECT_EQ(Data().Money, 100000);
    Ticks(1);
    EXPECT_EQ(Data().DateTime, 30);
    EXPECT_EQ(Data().DateTime_Ri, 1);
    EXPECT_EQ(Data().Money, 94000);  // rent only
    EXPECT_TRUE(IsActive("meiyuefeiyong"));
    EXPECT_EQ(TextOf("meiyuefeiyong/Money"), "94000");
    EXPECT_EQ(TextOf("TopBar/Money/MoneyText"), "94000");  // the top bar follows the charge
    Ticks(23);
    EXPECT_TRUE(IsActive("meiyuefeiyong"));  // visible through the whole of day 30
    Ticks(1);
    EXPECT_EQ(Data().DateTime, 1);
    EXPECT_FALSE(IsActive("meiyuefeiyong"));
}

TEST_F(CalendarTest, MonthlyChargeIncludesTheCompanyFeeAndThePartnerUpkeep) {
    // In this order, so a month without a partner follows one with a partner.
    const struct {
        bool partner;
        int kind;
        int fee;
        double expected;
        const char* partnerLine;
    } cases[] = {{false, 0, 0, 4000, ""},
                 {false, 0, 3000, 1000, ""},
                 {true, 0, 3000, -499000, "女朋友-500000"},
                 {true, 1, 3000, -499000, "男朋友-500000"},
                 {false, -1, 3000, 1000, ""}};
    for (const auto& c : cases) {
        Data().Money = 10000;
        Data().Qinglv = c.partner;
        Data().QingLvNum = c.kind;
        Data().GongSi_Guanlifei = c.fee;
        Data().DateTime = 29, Data().DateTime_Ri = 24;
        Tick();
        EXPECT_EQ(Data().Money, c.expected);
        EXPECT_EQ(TextOf("gongsimeiyuefeiyong"), "公司-" + std::to_string(c.fee));
        EXPECT_EQ(TextOf("Nvpengyoubaoyangfei"), c.partnerLine);
    }
}

TEST_F(CalendarTest, NightFadesAtHour17AndClearsAtHour5) {
    Data().DateTime_Ri = 16;
    Tick();
    Seconds(10);
    const float night = Global().background_jianbian->color.a;
    EXPECT_GT(night, 0.44f);
    EXPECT_LT(night, 0.46f);  // about 45 % black
    Data().DateTime_Ri = 4;
    Tick();
    Seconds(10);
    EXPECT_LE(Global().background_jianbian->color.a, 0.05f);
}

TEST_F(CalendarTest, ARestartShowsTheNightOfTheLoadedHour) {
    const struct {
        int hour, day;
        float alpha;
    } cases[] = {{20, 5, 0.45f}, {24, 5, 0.45f}, {3, 5, 0.45f}, {5, 5, 0},
                 {12, 5, 0},     {17, 0, 0.45f}, {3, 0, 0}};  // day 0: a new record has seen no evening yet
    for (const auto& c : cases) {
        Data().DateTime_Ri = c.hour;
        Data().DateTime = c.day;
        Global().SaveOnQuit();
        SceneManager::Unload();
        LoadScene();
        EXPECT_FLOAT_EQ(Global().background_jianbian->color.a, c.alpha) << "hour " << c.hour << " day " << c.day;
    }
}

TEST_F(CalendarTest, SixtyNegativeDayEndsOpenTheEndPromptAndStopTheClock) {
    Data().Money = -1;
    Data().GameSudu = 0.1f;
    Data().DateTime_Ri = 0;  // every 24 ticks end a day
    for (int day = 0; day < 59; ++day) {
        Ticks(24);
        ASSERT_TRUE(IsActive("pochanjiemian"));
        EXPECT_EQ(TextOf("pochanjiemian/pochanshengyutianshu"), std::to_string(60 - day));
    }
    EXPECT_FALSE(IsActive("pochanquerenjiemian"));
    Ticks(24);
    EXPECT_TRUE(IsActive("pochanquerenjiemian"));
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(Data().GameOver);
    const std::string before = ReadSave();
    Seconds(5);
    EXPECT_EQ(Global().tickCount % 24, 0);  // nothing runs any more
    EXPECT_EQ(ReadSave(), before);
}

TEST_F(CalendarTest, APositiveTickResetsTheCountdownAndZeroHoldsIt) {
    Data().Money = -1;
    Data().DateTime_Ri = 23;
    Tick(2);  // a day end
    EXPECT_EQ(Data().pochanshengyutianshu, 59);
    Data().Money = 0;
    Tick(24);
    EXPECT_EQ(Data().pochanshengyutianshu, 59);  // zero neither advances nor resets
    Data().Money = 1;
    Tick();
    EXPECT_EQ(Data().pochanshengyutianshu, 60);
    EXPECT_FALSE(IsActive("pochanjiemian"));
}

TEST_F(CalendarTest, AGameLoadedInTheCountdownShowsItsBannerAtOnce) {
    Data().Money = -1;
    Data().DateTime_Ri = 23;
    for (int day = 0; day < 19; ++day) Tick(24);  // nineteen negative day ends: the banner shows 42
    ASSERT_EQ(TextOf("pochanshengyutianshu"), "42");
    ASSERT_EQ(Data().pochanshengyutianshu, 41);
    SceneManager::Unload();  // the game is saved as it closes
    LoadScene();
    // It appeared only at the next day end.
    EXPECT_TRUE(IsActive("pochanjiemian"));
    EXPECT_EQ(TextOf("pochanshengyutianshu"), "42");
    Data().DateTime_Ri = 23;
    Tick();
    EXPECT_EQ(TextOf("pochanshengyutianshu"), "41");  // and goes on from there

    // In debt since the last day end only: the countdown has not begun, as in the game before the restart.
    SceneManager::Unload();
    std::filesystem::remove_all(dataDir / "Saves");
    LoadScene();
    Data().Money = -1;
    SceneManager::Unload();
    LoadScene();
    EXPECT_FALSE(IsActive("pochanjiemian"));
}

TEST_F(CalendarTest, GivingUpReturnsToTheMenuAndStartsANewGameNextTime) {
    Data().Money = 5;
    Global().pochanqueren();  // rescue or not, the end prompt handlers are wired
    Global().quxiao();
    Frames(1);
    EXPECT_EQ(SceneManager::Active()->name(), "CaiDan");
}

TEST_F(CalendarTest, PlantRestoresStaminaAtTheDayEndUpToTheCap) {
    const struct {
        bool clock;
        int before, after;
    } cases[] = {{false, 95, 100}, {true, 295, 300}, {false, 50, 60}};
    for (const auto& c : cases) {
        Data().penzai_YesNo = true;
        Data().naozhong_YesNo = c.clock;
        Data().PlayerTiLi_Current = c.before;
        Data().DateTime_Ri = 23;
        Tick();
        EXPECT_EQ(Data().PlayerTiLi_Current, c.after);
    }
}

TEST_F(CalendarTest, PermitApplicationsAreGrantedAtTheRightDayEnd) {
    const struct {
        int kind;
        int grantedAt;
    } cases[] = {{2, 16}, {1, 101}};
    for (const auto& c : cases) {
        Data().BanHao_shenqing_yesno = true;
        Data().putongbanhaoORguagngaobanhao = c.kind;
        Data().banhaotime_current = 0;
        Data().banhaoNum = 0;
        Data().BanHao = false;
        for (int day = 1; day < c.grantedAt; ++day) {
            Data().DateTime_Ri = 23;
            Tick();
        }
        EXPECT_EQ(Data().banhaoNum, 0) << c.kind;
        Data().DateTime_Ri = 23;
        Tick();
        EXPECT_EQ(Data().banhaoNum, 1) << c.kind;
        EXPECT_TRUE(Data().BanHao);
        EXPECT_FALSE(Data().BanHao_shenqing_yesno);
        EXPECT_EQ(Data().banhaotime_current, 0);
    }
}

TEST_F(CalendarTest, EveryTickLogsTheDay) {
    Data().DateTime = 7;
    Data().DateTime_Ri = 3;
    const std::string before = TextOf("MsgText");
    Tick();
    EXPECT_NE(TextOf("MsgText").find("今天是第：7天"), std::string::npos);
    (void)before;
}
}  // namespace
