// The career report and the hall of fame in English: the score's parts, their figures in the language's words,
// the best title with its genre read in English though the record keeps it in Chinese, and the hall's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/career/career.h"
#include "game/core/player_data.h"
#include "support/in_english.h"

namespace {
using CareerInEnglishTest = InEnglish;

TEST_F(CareerInEnglishTest, TheReportAndTheHallOfFameReadEnglish) {
    LoadScene();
    ExpectEnglish("CareerReport");  // before the end: its captions and empty parts
    Data().GamesaveNum = 1;
    Data().mInfoList.push_back({1, "Sword Quest", 8.5, "角色扮演", "科幻", std::nullopt, 2e6, std::nullopt, 300});
    Data().TotalTime = kCareerYears * kHoursPerYear - 1;
    Ticks(1);
    ASSERT_TRUE(IsActive("CareerReport"));
    ExpectEnglish("CareerReport");
    EXPECT_EQ(TextOf("CareerReport/Panel/ScoreCard/Part0/Name"), "Money");
    EXPECT_EQ(TextOf("CareerReport/Panel/ScoreCard/Part2/Figure"), "1 released");
    EXPECT_EQ(TextOf("CareerReport/Panel/ScoreCard/Part5/Figure"), "No company");
    const std::string best = TextOf("CareerReport/Panel/BestTitle");
    EXPECT_EQ(best.rfind("\"Sword Quest\" ", 0), 0u) << best;
    EXPECT_NE(best.find(" · rating 8.5 · revenue "), std::string::npos) << best;

    LoadScene("CaiDan");
    Press("HallOfFameList.Open");
    ASSERT_TRUE(IsActive("Career_0"));
    ExpectEnglish("HallOfFame", {"Name"});  // the player's and the company's own names
    EXPECT_EQ(TextOf("Career_0/Best").rfind("Best game \"Sword Quest\" · Slot 1 · ", 0), 0u);
}
}  // namespace
