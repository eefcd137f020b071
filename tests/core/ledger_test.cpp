// The ledger behind the finances overview: every change of money recorded under its category where it happens,
// the sums of months and years, the titles' own accounts, and the file beside the save (written after each save,
// read back, and lost or damaged at the cost of the overview only).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/scene.h"
#include "game/core/ledger.h"
#include "game/core/save_controller.h"
#include "game/core/save_slots.h"
#include "game/core/text_format.h"
#include "game/progress/player_gains.h"
#include "sales/sales_fixture.h"
#include "support/files.h"
#include "support/unprivileged.h"

namespace {
using C = MoneyCategory;

double Sum(const LedgerBook& book, C c) {
    double sum = 0;
    for (const LedgerMonth& m : book.months) sum += m.amounts[static_cast<std::size_t>(c)];
    return sum;
}
double AllChanges(const LedgerBook& book) {
    double sum = 0;
    for (const LedgerMonth& m : book.months) sum += m.Profit();
    return sum;
}

class LedgerTest : public SalesTest {
protected:
    const LedgerBook& Book() const { return Ledger::Instance()->book(); }
    std::filesystem::path LedgerFile() const { return dataDir / "Saves" / "0" / "Ledger.json"; }
    // Every change of the money is in the ledger, and the ledger's cash is the record's.
    void ExpectBalanced(double moneyAtStart) {
        EXPECT_NEAR(AllChanges(Book()), Data().Money - moneyAtStart, 1e-6);
        ASSERT_FALSE(Book().months.empty());
        EXPECT_EQ(Book().months.back().money, Data().Money);
    }
};

TEST_F(LedgerTest, EachChangeOfMoneyIsRecordedUnderItsCategoryWhereItHappens) {
    const struct {
        const char* what;
        std::function<void()> act;
        C category;
        double change;
        std::function<void()> before = {};  // the state the change comes from, set by the test
    } cases[] = {
        {"shop at full price",
         [this] {
             Press("TiliButton.OpenShop");
             Press("ShiWuTili.naicha_a");
             Press("ShiWuTili.querenanniu");
         },
         C::Shop, -1000},
        {"shop at half price after a video",
         [this] {
             Press("TiliButton.OpenShop");
             Press("ShiWuTili.niuroumian_a");
             Press("ShiWuTili.guanggao_querenanniu");
             Frames(3);
         },
         C::Shop, -1000},
        {"ability study",
         [this] {
             Press("StudyOpenButton.OpenStudyPanelShow");
             Click("NengLiTab");
             Click("MeiShu");
             Press("StudyLevel.NengLiLevel");
         },
         C::Study, -10000},
        {"genre study",
         [this] {
             Press("StudyOpenButton.OpenStudyPanelShow");
             Press("StudyLevel.LevelButton");
         },
         C::Study, -10000},
        {"partner level",
         [this] {
             Press("QingLvOpenClose.openQinglvpanel");
             Press("QingLvOpenClose.shengji");
         },
         C::Partner, -1000000,
         [this] {
             Data().Money = 2000000;
             Data().Qinglv = true;
             Data().QingLvName = "小美";
         }},
        {"debug gift", [this] { ChangeMoney(Data(), 1); }, C::Other, 1},
        {"rescue from bankruptcy",
         [this] {
             Data().DateTime_Ri = 23;
             Hour();  // the countdown's end
             Press("GlobalController.pochanqueren");
             Frames(3);
         },
         C::Rescue, 130000,
         [this] {
             Data().Money = -30000;
             Data().pochanshengyutianshu = 1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        if (c.before) c.before();
        const double start = Data().Money;
        c.act();
        EXPECT_EQ(Sum(Book(), c.category), c.change);
        ExpectBalanced(start);
        // The top bar shows the cash of now after every change.
        EXPECT_EQ(TextOf("TopBar/Money/MoneyText"), CompactFigure(Data().Money));
    }
}

TEST_F(LedgerTest, TheMonthlyChargeIsRecordedItemByItem) {
    Data().GongSi_Guanlifei = 50000;
    Data().Qinglv = true;
    Data().Meiyuebaoyangfei = 2000;
    Data().Money = 1000000;
    const double start = Data().Money;
    Data().DateTime = 29, Data().DateTime_Ri = 24;
    Hour();
    EXPECT_EQ(Sum(Book(), C::Rent), -6000);
    EXPECT_EQ(Sum(Book(), C::CompanyFee), -50000);
    EXPECT_EQ(Sum(Book(), C::Partner), -2000);
    ExpectBalanced(start);
}

TEST_F(LedgerTest, ATitlesRevenueShareAndPromotionGoToItsOwnAccount) {
    const double start = Data().Money;
    FinishTitle("剑之旅");
    Promote("toggles_guagngao");
    // The top bar shows the cash left after the promotion at once, not at the next redraw of another kind.
    EXPECT_EQ(TextOf("TopBar/Money/MoneyText"), CompactFigure(start - 20000));
    Release(30);
    while (Data().ShiFouZhengZaiFaShou) Hour();
    ASSERT_EQ(Book().titles.size(), 1u);
    const LedgerTitle& t = Book().titles.front();
    EXPECT_EQ(t.saveNum, 1);
    EXPECT_EQ(t.name, "剑之旅");
    EXPECT_EQ(t.promotion, -20000);
    EXPECT_GT(t.revenue, 0);
    EXPECT_LT(t.platformShare, 0);
    EXPECT_EQ(t.revenue, Sum(Book(), C::TitleRevenue));
    EXPECT_EQ(t.platformShare, Sum(Book(), C::PlatformShare));
    EXPECT_DOUBLE_EQ(t.Profit(), t.revenue + t.platformShare - 20000);
    ExpectBalanced(start);
}

TEST_F(LedgerTest, MonthsAreSummedByPeriod) {
    LedgerBook book;
    const auto add = [&](int year, int month, C c, double change) { book.Add(year, month, c, change, 0, nullptr); };
    add(0, 0, C::Rent, -6000);
    add(0, 3, C::TitleRevenue, 50000);
    add(0, 3, C::Shop, -1000);
    add(0, 12, C::Rent, -6000);
    add(1, 1, C::Study, -10000);
    add(0, 5, C::Promotion, -20000);  // an earlier month comes in its place
    ASSERT_EQ(book.months.size(), 5u);
    EXPECT_EQ(book.months[2].month, 5);
    const LedgerMonth year0 = book.Sum(0, 0, 0, 12);
    EXPECT_EQ(year0.Income(), 50000);
    EXPECT_EQ(year0.Costs(), -33000);
    EXPECT_EQ(year0.Profit(), 17000);
    EXPECT_EQ(book.Sum(1, 0, 1, 12).Profit(), -10000);
    EXPECT_EQ(book.Sum(0, 3, 0, 3).amounts[static_cast<std::size_t>(C::Shop)], -1000);
    EXPECT_EQ(book.Sum(2, 0, 2, 12).Profit(), 0);
}

TEST_F(LedgerTest, TheLedgerIsWrittenWithEverySaveAndReadBackOnTheNextVisit) {
    ChangeMoney(Data(), 5);
    ASSERT_TRUE(SavaController::Instance()->Save());
    ASSERT_TRUE(std::filesystem::exists(LedgerFile()));
    const LedgerBook before = Book();
    SceneManager::Unload();
    LoadScene();
    EXPECT_EQ(Book(), before);
    // Text and back, with a title and every category.
    LedgerBook full;
    LedgerTitle title{3, "第三作"};
    for (std::size_t i = 0; i < kMoneyCategories; ++i)
        full.Add(2, static_cast<int>(i % 12) + 1, static_cast<C>(i), 100.5 * (i + 1) * (i % 2 ? -1 : 1), 7.25, &title);
    LedgerBook read;
    ASSERT_EQ(LedgerFromText(LedgerToText(full), read), "");
    EXPECT_EQ(read, full);
}

TEST_F(LedgerTest, ADamagedLedgerCostsOnlyTheOverviewAndSaysSo) {
    const struct {
        const char* what;
        const char* text;
    } damaged[] = {
        {"not JSON", "{\"since\": "},
        {"no first month", R"({"months": [], "titles": []})"},
        {"a month not a number",
         R"({"since": {"year": 0, "month": 0}, "months": [{"year": 0, "month": 1, "money": "x"}], "titles": []})"},
        {"months out of order",
         R"({"since": {"year": 0, "month": 0}, "months": [{"year": 0, "month": 2, "money": 1}, {"year": 0, "month": 1, "money": 1}], "titles": []})"},
        {"a title without a name", R"({"since": {"year": 0, "month": 0}, "months": [], "titles": [{"saveNum": 1}]})"},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        LedgerBook book;
        EXPECT_NE(LedgerFromText(d.text, book), "");
        NewGame();
        ChangeMoney(Data(), 7);
        SavaController::Instance()->Save();
        const std::string save = ReadSave();
        SceneManager::Unload();
        WriteFile(LedgerFile(), d.text);
        std::filesystem::remove(LedgerFile().string() + ".bak");
        LoadScene();
        EXPECT_TRUE(Book().months.empty());  // it starts again from now
        EXPECT_NE(TextOf("MsgText").find("账本文件已损坏"), std::string::npos);
        bool keptAside = false;
        for (const auto& e : std::filesystem::directory_iterator(LedgerFile().parent_path()))
            keptAside = keptAside || e.path().filename().string().rfind("Ledger.json.broken-", 0) == 0;
        EXPECT_TRUE(keptAside);
        EXPECT_EQ(Data().Money, 100007);  // the game goes on with its save
        (void)save;
    }
}

// A ledger the system will not let the game read is no damage: the player is told why, it is not moved, and the
// saves of the visit never write over it (the overview keeps this visit's changes in the meantime).
TEST_F(LedgerTest, ALedgerThatCannotBeReadIsLeftAsItIs) {
    ChangeMoney(Data(), 5);
    ASSERT_TRUE(SavaController::Instance()->Save());
    SceneManager::Unload();
    const std::string kept = ReadFile(LedgerFile());
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir))
        if (entry.is_directory()) fs::permissions(entry.path(), fs::perms(0777));
    fs::permissions(dataDir, fs::perms(0777));
    fs::permissions(LedgerFile(), fs::perms::none);
    EXPECT_EQ(AsUnprivileged([&] {
                  LoadScene();
                  if (TextOf("MsgText").find("账本文件无法读取（Permission denied）") == std::string::npos)
                      return "told: " + TextOf("MsgText");
                  ChangeMoney(Data(), 3);
                  if (!SavaController::Instance()->Save()) return std::string("the game was not saved");
                  // Nothing tries to write over it (the save's own backup step would find it unreadable too).
                  if (TextOf("MsgText").find("账本没有写入") != std::string::npos) return "told: " + TextOf("MsgText");
                  return Book().months.empty() ? std::string("the change was not kept") : std::string();
              }),
              "");
    fs::permissions(LedgerFile(), fs::perms(0644));
    EXPECT_EQ(ReadFile(LedgerFile()), kept);
    for (const auto& entry : fs::directory_iterator(LedgerFile().parent_path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("Ledger.json.broken-")) << entry.path();
}

TEST_F(LedgerTest, ALedgerAheadOfTheSaveBelongsToAnotherGameAndStartsAgain) {
    // The save of month 5 is lost and a new game starts in its place: month 0 must not show month 5's costs.
    Data().DateTime_yue = 5;
    ChangeMoney(Data(), 9);
    ASSERT_TRUE(SavaController::Instance()->Save());
    SceneManager::Unload();
    std::filesystem::remove(SavePath());
    std::filesystem::remove(SavePath().string() + ".bak");
    LoadScene();
    EXPECT_TRUE(Book().months.empty());
    EXPECT_NE(TextOf("MsgText").find("账本和存档对不上"), std::string::npos);
}

TEST_F(LedgerTest, RemovingASlotsGameRemovesItsLedger) {
    ASSERT_TRUE(SavaController::Instance()->Save());
    ASSERT_TRUE(std::filesystem::exists(LedgerFile()));
    SceneManager::Unload();
    EXPECT_TRUE(SaveSlots::Remove(0));
    EXPECT_FALSE(std::filesystem::exists(LedgerFile()));
    EXPECT_FALSE(std::filesystem::exists(LedgerFile().string() + ".bak"));
}

}  // namespace
