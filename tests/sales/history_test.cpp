// The sales history beside the save: it holds exactly the steps the sales rules ran, across a restart; a lost or
// damaged history file costs only the charts; the history goes with the save when the save is reset or given up.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/chart.h"
#include "game/core/menu.h"
#include "game/core/save_controller.h"
#include "game/core/save_format.h"
#include "game/core/save_slots.h"
#include "game/sales/history_files.h"
#include "game/sales/sales_tables.h"
#include "sales_fixture.h"
#include "support/files.h"
#include "support/unprivileged.h"

namespace {
namespace fs = std::filesystem;

// One sales step as a test sees it in the record.
struct Seen {
    int64_t hour;
    bool launch;
    double copies, fans, heat, promotion;
    int daysLeft;
    bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "{hour " << s.hour << (s.launch ? " launch" : "") << ", copies " << s.copies << ", fans " << s.fans
              << ", heat " << s.heat << ", x" << s.promotion << ", days left " << s.daysLeft << "}";
}

Seen FromHistory(const SalesStepRecord& s) {
    return {s.hour, s.launch, s.copies, s.fans, s.heat, s.promotion, s.daysLeft};
}

class HistoryTest : public SalesTest {
protected:
    fs::path Folder() const { return dataDir / "Saves" / "0" / SaveSlots::kSalesHistoryFolder; }
    fs::path FileOf(int saveNum) const { return Folder() / (std::to_string(saveNum) + ".json"); }
    SalesHistory& History() { return *SalesHistory::Instance(); }
    std::vector<Seen> Recorded(int saveNum) {
        std::vector<Seen> steps;
        if (const TitleSales* sales = History().Of(saveNum))
            for (const auto& s : sales->steps) steps.push_back(FromHistory(s));
        return steps;
    }
    bool OnSale() const { return Data().ShiFouZhengZaiFaShou; }

    // Releases the worked example's title at price 30 after a streamer's promotion (heat 3 + 2 for the price + 1
    // for art level 1) and notes the launch and its first step as the record shows them.
    void Launch() {
        FinishTitle();
        Promote("toggles_zhubo");
        Release(30);
        const PlayerData& d = Data();
        seen.clear();
        seen.push_back({HourStamp(d), true, d.MaiChuNum, 0, 6, d.GameZengjiaXiaoLiang,
                        d.GameShouMaiChiXuTianShu + (d.DateTime_Ri == 24 ? 1 : 0)});
        seen.push_back(
            {HourStamp(d), false, d.HouXuMaiChuNum, d.b, 6, d.GameZengjiaXiaoLiang, d.GameShouMaiChiXuTianShu});
    }
    // One tick; the step it ran, if any, by the sales rules. The last step of a sale leaves the record reset, so
    // its copies are worked out from what the step read.
    void HourNoting() {
        const PlayerData& d = Data();
        const bool selling = OnSale();
        const double heat = d.GameReDu, score = d.JiqiaoPingfen, rating = d.DangQianZuoPinPingFen;
        // At a day end the promotion countdown runs before the step and may end the promotion.
        const double promotion = d.DateTime_Ri == 23 && d.TuiGuangShengYuDay < 1 ? 1 : d.GameZengjiaXiaoLiang;
        Hour();
        if (!selling || (d.DateTime_Ri != 12 && d.DateTime_Ri != 24)) return;
        const double copies = d.MaiChuNum * heat * TelevisionFactor(d.dianshiji_YesNo) * score * promotion *
                              d.Jiqiao_shoumai_num / FollowUpDivisor(rating);
        if (OnSale()) {
            EXPECT_EQ(copies, d.HouXuMaiChuNum);
            EXPECT_EQ(promotion, d.GameZengjiaXiaoLiang);
        }
        seen.push_back({HourStamp(d), false, copies, d.b, heat, promotion, OnSale() ? d.GameShouMaiChiXuTianShu : -1});
    }
    void HoursNoting(int n) {
        for (int i = 0; i < n; ++i) HourNoting();
    }

    std::vector<Seen> seen;
};

TEST_F(HistoryTest, ASaleIsRecordedStepByStepAsTheRulesRanIt) {
    Launch();
    EXPECT_EQ(Recorded(1), seen);
    const TitleSales* sales = History().Current();
    ASSERT_NE(sales, nullptr);
    ASSERT_TRUE(sales->launch);
    // The launch's facts are the record's as the launch sequence left them.
    const PlayerData& d = Data();
    EXPECT_EQ(sales->launch->rating, d.DangQianZuoPinPingFen);
    EXPECT_EQ(sales->launch->priceFactor, d.AjiageDengji);
    EXPECT_EQ(sales->launch->techniqueMultiplier, d.Jiqiao_shoumai_num);
    EXPECT_EQ(sales->launch->copies, d.MaiChuNum);
    EXPECT_EQ(sales->launch->price, 30);
    EXPECT_EQ(sales->launch->channel, 2);
    EXPECT_EQ(sales->launch->title, "剑之旅");

    for (int guard = 0; OnSale() && guard < 24 * 20; ++guard) HourNoting();
    ASSERT_FALSE(OnSale());
    EXPECT_EQ(Recorded(1), seen);
    // The file on disk holds the same, and the end of the sale with it.
    TitleSales onDisk;
    ASSERT_EQ(TitleSalesFromText(ReadFile(FileOf(1)), onDisk), "");
    EXPECT_EQ(onDisk, *History().Of(1));
    EXPECT_TRUE(onDisk.ended);
    EXPECT_GT(onDisk.platformCharge, 0);
    EXPECT_EQ(onDisk.totalRevenue, Data().mInfoList.at(0).GetMoney);
    EXPECT_EQ(static_cast<int64_t>(onDisk.totalFans), Data().mInfoList.at(0).GetFans);
}

TEST_F(HistoryTest, ARestartMidSaleLeavesNoGapAndNoRepeatedStep) {
    // Straight through, the steps the rules ran.
    Launch();
    for (int guard = 0; OnSale() && guard < 24 * 20; ++guard) HourNoting();
    const std::vector<Seen> straight = seen;

    const struct {
        const char* what;
        bool saveBeforeClosing;  // closed as a player closes the game, or killed after an unsaved midday step
    } cases[] = {{"closed and started again", true}, {"killed after a step the save does not hold", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        Launch();
        while (Data().DateTime_Ri != 24 || Data().GameShouMaiChiXuTianShu > 8) HourNoting();  // a day end, saved
        const std::string saved = ReadSave();
        HoursNoting(15);  // past the next midday step, which only the history file holds
        ASSERT_EQ(Data().DateTime_Ri, 15);
        if (c.saveBeforeClosing) SavaController::Instance()->Save();
        SceneManager::Unload();
        if (!c.saveBeforeClosing) {
            WriteSave(saved);
            seen.pop_back();  // the clock runs that step again
        }
        TitleSales onDisk;
        ASSERT_EQ(TitleSalesFromText(ReadFile(FileOf(1)), onDisk), "");
        EXPECT_EQ(onDisk.steps.size(), seen.size() + (c.saveBeforeClosing ? 0 : 1));
        LoadScene();
        ASSERT_TRUE(OnSale());
        EXPECT_EQ(Recorded(1), seen);
        for (int guard = 0; OnSale() && guard < 24 * 20; ++guard) HourNoting();
        EXPECT_EQ(Recorded(1), straight);
        EXPECT_EQ(seen, straight);
    }
}

TEST_F(HistoryTest, ADamagedOrMissingHistoryCostsOnlyTheCharts) {
    const struct {
        const char* what;
        const char* text;  // nullptr: the file is missing
        bool keepBackup;
    } cases[] = {
        {"missing", nullptr, false},
        {"empty", "", false},
        {"truncated", "{\"format\": 1, \"saveNum\": 1, \"steps\": [{\"hour\": 3, \"cop", false},
        {"wrong-typed", "{\"format\": 1, \"saveNum\": 1, \"steps\": \"many\"}", false},
        {"a value of the wrong type", "{\"saveNum\": 1, \"launch\": {\"rating\": \"high\"}}", false},
        {"not an object", "[1, 2, 3]", false},
        {"another title's", "{\"format\": 1, \"saveNum\": 7, \"steps\": []}", false},
        {"damaged, with its backup", "{\"format\": 1, \"sav", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        Launch();
        HoursNoting(30);
        SavaController::Instance()->Save();
        const std::string save = ReadSave();
        SceneManager::Unload();
        if (!c.keepBackup) fs::remove(fs::path(FileOf(1)) += ".bak");
        if (c.text)
            WriteFile(FileOf(1), c.text);
        else
            fs::remove(FileOf(1));

        LoadScene();
        // The save loaded as it was; the title goes on selling.
        PlayerData expected;
        ASSERT_TRUE(ReadSaveText(save, expected).ok);
        EXPECT_EQ(Data().Money, expected.Money);
        EXPECT_EQ(Data().HouXuZongMaiChujiaNum, expected.HouXuZongMaiChujiaNum);
        EXPECT_EQ(Data().GameShouMaiChiXuTianShu, expected.GameShouMaiChiXuTianShu);
        ASSERT_TRUE(OnSale());
        ASSERT_NE(History().Current(), nullptr);
        if (c.keepBackup) {
            // The backup is one step older: the history misses only the latest step.
            EXPECT_EQ(History().Current()->steps.size(), seen.size() - 1);
        } else {
            EXPECT_TRUE(History().Current()->steps.empty());
        }
        if (c.text) {
            EXPECT_TRUE(LogContains("sales history")) << "the log tells of the damaged file";
            EXPECT_NE(TextOf("MsgText").find("销售记录文件已损坏"), std::string::npos);
            bool keptAside = false;
            for (const auto& entry : fs::directory_iterator(Folder()))
                keptAside = keptAside || entry.path().filename().string().starts_with("1.json.broken-");
            EXPECT_TRUE(keptAside);
        }
        // The sale ends as ever, the title is archived and the charts show what the history kept.
        for (int guard = 0; OnSale() && guard < 24 * 20; ++guard) Hour();
        ASSERT_FALSE(OnSale());
        EXPECT_EQ(Data().mInfoList.size(), 1u);
        EXPECT_TRUE(IsActive("Gamexinximianban"));
        EXPECT_FALSE(Find("DailyCopies")->GetComponent<Chart>()->values.empty());
        PlayerData reloaded;
        EXPECT_TRUE(ReadSaveText(ReadSave(), reloaded).ok);
        EXPECT_EQ(reloaded.GamesaveNum, 1);
    }
}

// A history the system will not let the game read is no damage: the player is told why, it is not moved, and the
// sale goes on without writing over it.
TEST_F(HistoryTest, AHistoryThatCannotBeReadIsLeftAsItIs) {
    Launch();
    HoursNoting(30);
    SavaController::Instance()->Save();
    SceneManager::Unload();
    const std::string kept = ReadFile(FileOf(1));
    for (const auto& entry : fs::recursive_directory_iterator(dataDir))
        if (entry.is_directory()) fs::permissions(entry.path(), fs::perms(0777));
    fs::permissions(dataDir, fs::perms(0777));
    fs::permissions(FileOf(1), fs::perms::none);
    EXPECT_EQ(AsUnprivileged([&] {
                  LoadScene();
                  if (TextOf("MsgText").find("销售记录文件无法读取（Permission denied）") == std::string::npos)
                      return "told: " + TextOf("MsgText");
                  for (int hour = 0; hour < 30; ++hour) Hour();
                  return OnSale() ? std::string() : std::string("the sale stopped");
              }),
              "");
    fs::permissions(FileOf(1), fs::perms(0644));
    EXPECT_EQ(ReadFile(FileOf(1)), kept);
    for (const auto& entry : fs::directory_iterator(Folder()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("1.json.broken-")) << entry.path();
}

// A file where the history's folder belongs: nothing is damaged, and the message names no file kept anywhere.
TEST_F(HistoryTest, AFileInThePlaceOfTheHistoryFolderIsToldAsAFailedWrite) {
    fs::create_directories(Folder().parent_path());
    WriteFile(Folder(), "not a folder");
    Launch();
    HoursNoting(30);
    SavaController::Instance()->Save();
    std::string log = TextOf("MsgText");
    EXPECT_NE(log.find("销售记录没有写入"), std::string::npos) << log;
    SceneManager::Unload();
    LoadScene();
    log = TextOf("MsgText");
    EXPECT_EQ(log.find("已损坏"), std::string::npos) << log;
    EXPECT_EQ(ReadFile(Folder()), "not a folder");
    EXPECT_TRUE(OnSale());
}

TEST_F(HistoryTest, TheHistoryGoesWithTheSave) {
    enum class Way { GiveUp, NewGameOverIt, Delete };
    const struct {
        const char* what;
        Way way;
    } cases[] = {{"bankruptcy give-up", Way::GiveUp},
                 {"a new game over it in the menu", Way::NewGameOverIt},
                 {"deleting the slot in the menu", Way::Delete}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        Launch();
        HoursNoting(30);
        ASSERT_TRUE(fs::exists(FileOf(1)));
        if (c.way == Way::GiveUp) {
            Global().quxiao();
        } else {
            SceneManager::Unload();
            LoadScene("CaiDan");
            Click("EnterGame");
            if (c.way == Way::NewGameOverIt) {
                Click("SlotCard0/NewGame");
                Press("SlotChooser.ConfirmNewGame");
            } else {
                Click("SlotCard0/Delete");
                Click("DeleteSlot/Panel/Confirm");
            }
        }
        SceneManager::ApplyPendingLoad();
        Frames(1);
        EXPECT_FALSE(fs::exists(Folder()));
        // The next game's first title starts a history of its own.
        SceneManager::Unload();
        LoadScene();
        EXPECT_EQ(Data().GamesaveNum, 0);
        EXPECT_FALSE(OnSale());
        Launch();
        EXPECT_EQ(Recorded(1), seen);
    }
}

TEST_F(HistoryTest, EachSlotKeepsTheHistoryOfItsOwnGame) {
    NewGame();
    Launch();
    HoursNoting(30);
    const std::vector<Seen> firstGame = Recorded(1);
    SavaController::Instance()->Save();
    const std::string first = ReadFile(FileOf(1));
    SceneManager::Unload();
    SaveSlots::Choose(1);
    LoadScene();
    EXPECT_FALSE(OnSale());
    Launch();
    const fs::path other = SaveSlots::SalesHistoryFolder(1) / "1.json";
    ASSERT_TRUE(fs::exists(other));
    EXPECT_EQ(ReadFile(FileOf(1)), first);
    SceneManager::Unload();
    SaveSlots::Choose(0);
    LoadScene();
    EXPECT_TRUE(OnSale());
    EXPECT_EQ(Recorded(1), firstGame);
}

TEST(HistoryDays, StepsAreSummedByCalendarDayFromTheLaunchDay) {
    TitleSales sales;
    sales.launch = LaunchFacts{};
    sales.launch->hour = 15;  // day 0, hour 16
    auto step = [](int64_t hour, double copies, double paid, bool launch = false) {
        SalesStepRecord s;
        s.hour = hour;
        s.copies = copies;
        s.paid = paid;
        s.launch = launch;
        return s;
    };
    sales.steps = {step(15, 100, 3000, true), step(15, 40, 1200), step(23, 30, 900),
                   step(35, 20, 600),         step(47, 10, 300),  step(59, 5, 150)};
    const std::vector<SalesDay> days = DailyTotals(sales);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].day, 1);
    EXPECT_EQ(days[0].copies, 170);
    EXPECT_EQ(days[0].paid, 5100);
    EXPECT_EQ(days[1].day, 2);
    EXPECT_EQ(days[1].copies, 30);
    EXPECT_EQ(days[2].day, 3);
    EXPECT_EQ(days[2].copies, 5);

    // Keeping the steps up to an hour drops the later ones (and the launch when it is later still).
    TitleSales trimmed = sales;
    EXPECT_TRUE(trimmed.KeepUpTo(35));
    EXPECT_EQ(trimmed.steps.size(), 4u);
    EXPECT_FALSE(trimmed.KeepUpTo(35));
    EXPECT_TRUE(trimmed.KeepUpTo(10));
    EXPECT_FALSE(trimmed.launch);
    EXPECT_TRUE(trimmed.steps.empty());

    // What is written reads back the same, not-a-number figures as 0.
    sales.steps[1].heat = std::numeric_limits<double>::quiet_NaN();
    TitleSales back;
    ASSERT_EQ(TitleSalesFromText(TitleSalesToText(sales), back), "");
    sales.steps[1].heat = 0;
    EXPECT_EQ(back, sales);
}

// Hours from a damaged file at the ends of their type neither overflow nor stop the charts.
TEST(HistoryDays, HoursAtTheEndsOfTheirTypeStillGiveDays) {
    TitleSales sales;
    for (const int64_t hour : {std::numeric_limits<int64_t>::min(), int64_t{-25}, int64_t{0}, int64_t{47},
                               std::numeric_limits<int64_t>::max()}) {
        sales.steps.emplace_back();
        sales.steps.back().hour = hour;
        sales.steps.back().copies = 1;
    }
    // Every later hour is more days after the first than an int counts: they stop at its end.
    const std::vector<SalesDay> days = DailyTotals(sales);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].day, 1);
    EXPECT_EQ(days[0].copies, 1);
    EXPECT_EQ(days[1].day, std::numeric_limits<int>::max());
    EXPECT_EQ(days[1].copies, 4);
}

// A history file holds what the game writes: numbers of the wrong kind or out of their type's range (which would
// be undefined in a conversion) make it unusable, as a damaged file is.
TEST(HistoryFile, NumbersBeyondTheirTypeAreRefused) {
    const struct {
        const char* text;
        const char* why;  // "" when it reads
    } cases[] = {
        {R"({"saveNum": 1e300})", "a value of the wrong kind: saveNum"},
        {R"({"saveNum": 3000000000})", "a value of the wrong kind: saveNum"},
        {R"({"saveNum": 2.5})", "a value of the wrong kind: saveNum"},
        {R"({"format": 1e300})", "written by another version of the game"},
        {R"({"steps": [{"hour": -1e300}]})", "a value of the wrong kind: steps[0].hour"},
        {R"({"steps": [{"hour": 18446744073709551615}]})", "a value of the wrong kind: steps[0].hour"},
        {R"({"steps": [{"daysLeft": 1}, 7]})", "a value of the wrong kind: steps[1].the record"},
        {R"({"launch": {"price": -1e300}})", "a value of the wrong kind: launch.price"},
        {R"({"launch": {"scores": [1, 2, 3]}})", "a value of the wrong kind: launch.scores"},
        {R"({"saveNum": 4, "totalFans": 1e308, "steps": [{"hour": 9223372036854775807, "copies": -1e308}]})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TitleSales read;
        read.saveNum = 99;
        EXPECT_EQ(TitleSalesFromText(c.text, read), c.why);
        EXPECT_EQ(read.saveNum, *c.why ? 99 : 4) << "a refused file changes nothing";
    }
}

// A history is written as compactly as JSON allows, one line per step: one the game read is never written back
// larger than it was (an indented file grew by 40 %, past the size the game reads), and it reads back the same.
TEST(HistoryFile, AHistoryIsWrittenCompactlyAndReadsBackTheSame) {
    TitleSales sales;
    sales.saveNum = 12;
    sales.launch = LaunchFacts{};
    sales.launch->title = "长长的销售";
    for (int i = 0; i < 20000; ++i) {
        SalesStepRecord step;
        step.hour = 1000 + 12 * i;
        step.copies = 1234.5678 + i;
        step.paid = 98765.4321 * i;
        step.fans = 17.25;
        step.heat = 2.5;
        step.daysLeft = 20000 - i;
        sales.steps.push_back(step);
    }
    const std::string text = TitleSalesToText(sales);
    const std::string compact = nlohmann::json::parse(text).dump();
    EXPECT_LE(text.size(), compact.size() + sales.steps.size() + 2) << "a line break a step, no more";
    TitleSales back;
    ASSERT_EQ(TitleSalesFromText(text, back), "");
    EXPECT_EQ(back, sales);
    EXPECT_EQ(TitleSalesToText(back), text);
}
}  // namespace
