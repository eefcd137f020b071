// A career's end: the report opens once, at the hour that completes the thirtieth year, with the score and its
// parts, the years kept beside the save and the best title; the player plays on or goes to the menu; every
// finished career of every slot is kept in the hall of fame and listed from the title menu.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/career/career.h"
#include "game/career/hall_of_fame.h"
#include "game/core/global_controller.h"
#include "game/core/player_data.h"
#include "game/core/save_slots.h"
#include "support/files.h"
#include "support/game_fixture.h"
#include "support/unprivileged.h"

namespace {
constexpr int kCareerHours = kCareerYears * kHoursPerYear;

class CareerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }
    CareerController& Career() { return *CareerController::Instance(); }
    // One clock hour as the clock routine plays it.
    void Hour() { Ticks(1); }
};

TEST_F(CareerTest, TheScoreCountsEachPartOfTheCareer) {
    PlayerData d("Dovatin");
    d.Money = 1e22;
    d.Fans_Num = 1000;
    d.GamesaveNum = 40;
    d.GongSi = true;
    d.GongSiName = "独立工作室";
    d.GongSi_Level = 290;  // counts as the top level, 10
    d.mInfoList.push_back({1, "小品", 4.5, "休闲", "网球", std::nullopt, 5e5, std::nullopt, 30});
    d.mInfoList.push_back({2, "大作", 9.75, "角色扮演", "剑仙传奇", std::nullopt, 8e9, std::nullopt, 4000});
    const CareerSummary s = SummarizeCareer(d, 2, 20, 63);
    ASSERT_EQ(s.parts.size(), 6u);
    const int64_t points[] = {2200, 300, 483, 975, 1000, 1000};  // 40 titles: 300 × log10(41)
    int64_t sum = 0;
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(s.parts[i].points, points[i]) << s.parts[i].name;
        sum += points[i];
    }
    EXPECT_EQ(s.score, sum);
    EXPECT_EQ(s.parts[0].figure, "1e22 元");
    EXPECT_EQ(s.bestTitle, "大作");
    EXPECT_EQ(s.bestRevenue, 8e9);
    EXPECT_EQ(s.company, "独立工作室");
    EXPECT_EQ(s.slot, 2);

    PlayerData empty("新人");
    empty.Money = -5000;  // in debt: no points, never a negative part
    const CareerSummary none = SummarizeCareer(empty, 0, 0, 63);
    EXPECT_EQ(none.score, 0);
    EXPECT_EQ(none.bestTitle, "");
}

// Each year's end keeps its money and fans beside the save; the thirtieth ends the career once, and play goes on.
TEST_F(CareerTest, TheReportOpensOnceAtTheEndOfTheThirtiethYear) {
    Data().TotalTime = kHoursPerYear - 1;
    Data().Money = 123456;
    Hour();
    auto years = ReadCareerYears(0);
    ASSERT_EQ(years.size(), 1u);
    EXPECT_EQ(years[0].money, Data().Money);
    EXPECT_FALSE(IsActive("CareerReport"));

    Data().TotalTime = kCareerHours - 1;
    Hour();
    ASSERT_TRUE(IsActive("CareerReport"));
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(ReadCareerYears(0).size(), 2u);
    EXPECT_EQ(TextOf("CareerReport/Panel/ScoreCard/Score"), std::to_string(Career().last().score));
    EXPECT_EQ(TextOf("CareerReport/Panel/ScoreCard/Part0/Name"), "资金");
    EXPECT_EQ(Find("MoneyChart")->GetComponent<Chart>()->values.size(), 2u);
    EXPECT_EQ(ReadHallOfFame().size(), 1u);

    Click("PlayOn");
    EXPECT_FALSE(IsActive("CareerReport"));
    EXPECT_EQ(Time::timeScale, 1);
    Ticks(48);
    EXPECT_FALSE(IsActive("CareerReport"));
    EXPECT_EQ(ReadHallOfFame().size(), 1u) << "a career ends once";
}

// The hall of fame keeps the careers of every slot, best first, in its own file written as the save is; a
// damaged file is kept aside and the hall starts again, and the menu lists what it holds.
TEST_F(CareerTest, TheHallOfFameKeepsEverySlotsCareersBestFirst) {
    EXPECT_TRUE(ReadHallOfFame().empty());
    CareerSummary a, b;
    a.player = "甲";
    a.score = 500;
    a.slot = 0;
    b.player = "乙";
    b.score = 9000;
    b.slot = 2;
    b.bestTitle = "神作";
    ASSERT_TRUE(AddToHallOfFame(a));
    ASSERT_TRUE(AddToHallOfFame(b));
    auto fame = ReadHallOfFame();
    ASSERT_EQ(fame.size(), 2u);
    EXPECT_EQ(fame[0].player, "乙");
    EXPECT_EQ(fame[1].player, "甲");
    EXPECT_TRUE(std::filesystem::exists(HallOfFameFile().string() + ".bak"));

    SceneManager::Unload();
    LoadScene("CaiDan");
    Press("HallOfFameList.Open");
    EXPECT_TRUE(IsActive("HallOfFame"));
    EXPECT_EQ(TextOf("Career_0/Name"), "乙");
    EXPECT_EQ(TextOf("Career_0/Score"), "9000 分");
    EXPECT_NE(TextOf("Career_0/Best").find("存档 3"), std::string::npos);
    EXPECT_FALSE(IsActive("HallOfFame/Panel/EmptyHint"));
    Press("HallOfFameList.Close");
    EXPECT_FALSE(IsActive("HallOfFame"));

    // Both the file and its backup damaged: both kept aside, the hall empty, the game going on.
    WriteFile(HallOfFameFile(), "{ not json");
    WriteFile(HallOfFameFile().string() + ".bak", "[]");
    EXPECT_TRUE(ReadHallOfFame().empty());
    Press("HallOfFameList.Open");
    EXPECT_TRUE(IsActive("HallOfFame/Panel/EmptyHint"));
    ASSERT_TRUE(AddToHallOfFame(a));
    EXPECT_EQ(ReadHallOfFame().size(), 1u);
}

// A hall of fame or a career's years that the system will not read are left as they are: a career that ends then is
// not written over them, which would lose every career they hold.
TEST_F(CareerTest, FilesTheSystemWillNotReadAreNotWrittenOver) {
    CareerSummary a;
    a.player = "甲";
    ASSERT_TRUE(AddToHallOfFame(a));
    ASSERT_TRUE(AddCareerYear(0, {5, 6}));
    const struct {
        const char* what;
        std::filesystem::path file;
        std::function<bool()> add;
    } cases[] = {
        {"the hall of fame", HallOfFameFile(), [&] { return AddToHallOfFame(a); }},
        {"the career's years", CareerFile(0),
         [] {
             return AddCareerYear(0, {7, 8});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto folder = c.file.parent_path(); folder.has_relative_path() && folder != folder.parent_path();
             folder = folder.parent_path())
            std::filesystem::permissions(folder, std::filesystem::perms::others_exec,
                                         std::filesystem::perm_options::add);
        std::filesystem::permissions(c.file.parent_path(), std::filesystem::perms::all);  // nobody may replace it
        const std::string before = ReadFile(c.file);
        std::filesystem::permissions(c.file, std::filesystem::perms::none);
        EXPECT_EQ(
            AsUnprivileged([&] {
                std::string said;
                Debug::SetObserver([&said](LogLevel, std::string_view line) { said += std::string(line) + "\n"; });
                const bool added = c.add();
                Debug::SetObserver({});
                // The refusal is told, and nothing else is tried.
                if (added || said.find("cannot be read: Permission denied") == std::string::npos ||
                    std::count(said.begin(), said.end(), '\n') != 1)
                    return said;
                return std::string();
            }),
            "");
        std::filesystem::permissions(c.file, std::filesystem::perms(0644));
        EXPECT_EQ(ReadFile(c.file), before);
    }
}

// A new game over the slot starts a new career: the old one's years go with the old save.
TEST_F(CareerTest, TheYearsGoWithTheSlotsGame) {
    ASSERT_TRUE(AddCareerYear(1, {5, 6}));
    ASSERT_TRUE(std::filesystem::exists(CareerFile(1)));
    EXPECT_EQ(ReadCareerYears(1).size(), 1u);
    EXPECT_TRUE(ReadCareerYears(0).empty());
    EXPECT_TRUE(SaveSlots::Remove(1));
    EXPECT_FALSE(std::filesystem::exists(CareerFile(1)));
    EXPECT_TRUE(ReadCareerYears(1).empty());
}
}  // namespace
