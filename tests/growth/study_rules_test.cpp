// The rules of a study step, alike for the four abilities and the five genres: prices, experience and levels,
// the shortfall order, the top level, video rewards and what reaches the save file.
#include <gtest/gtest.h>

#include <string>

#include "game/growth/ability_study.h"
#include "study_fixture.h"

namespace {
// Runs the same study rules over all nine rows, with these two tables as the expected prices,
// independent of what the game computes. A test writes the player's data through Prepare, opens
// the window with Select so that it picks up those values, then presses study or video and
// compares data, shown texts and sometimes the save file. That order matters, because the stale
// price is repaired only once the window opens. Both tables start at 10000, which lets the money
// tests use one set of numbers for abilities and genres.
constexpr double kAbilityPrices[] = {10000, 40000, 60000, 80000, 100000, 120000, 140000, 160000, 180000, 200000};
constexpr double kGenrePrices[] = {10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 90000, 100000};

class StudyRulesTest : public StudyFixture {
protected:
    // Levels count from 1 and the tables from 0, so level must stay within 1 to 10. Level 4 gives
    // 80000 for an ability and 40000 for a genre.
    double TablePrice(const StudyRowCase& row, int level) const {
        return (row.genre() ? kGenrePrices : kAbilityPrices)[level - 1];
    }
    std::string PriceText(const StudyRowCase& row) { return TextOf(row.name + "/TiLiImage/Meishu_Money_Xiaohao"); }
    // Plenty of money and stamina, the row at `level` with `experience`, its price as saved long ago.
    void Prepare(const StudyRowCase& row, int level, int experience) {
        Data().Money = 1e7;
        Data().PlayerTiLi_Current = 100;
        Level(row) = level;
        Experience(row) = experience;
        Price(row) = 1;  // stale: the window repairs it
    }
};

TEST_F(StudyRulesTest, EachLevelShowsAndChargesItsTablePriceWhateverWasSaved) {
    for (const StudyRowCase& row : StudyRows()) {
        for (int level = 1; level <= 10; ++level) {
            SCOPED_TRACE(row.name + " level " + std::to_string(level));
            Prepare(row, level, 0);
            Select(row);
            EXPECT_EQ(Price(row), TablePrice(row, level));
            // The cast drops the decimals that std::to_string would print for a double,
            // "10000.000000" instead of "10000".
            EXPECT_EQ(PriceText(row), std::to_string(static_cast<int>(TablePrice(row, level))));
            EXPECT_EQ(TextOf(row.name + "/Image/Level"), std::to_string(level));
            // Level 10 still shows a price but has no further step to pay for.
            if (level < 10) {
                Study(row);
                EXPECT_EQ(Data().Money, 1e7 - TablePrice(row, level));
            }
            // Select presses the open button again on the next pass, so each pass ends with the
            // window closed.
            CloseStudy();
        }
    }
}

TEST_F(StudyRulesTest, ExperienceGrowsByTheDrawAndEveryHundredMakesOneLevel) {
    // 95 + 24 = 119 makes one level and leaves 19; 76 + 24 = 100 makes a level and leaves 0, while
    // 94 + 5 = 99 falls just short.
    const struct {
        int before, draw, levelsGained, after;
    } cases[] = {{95, 24, 1, 19}, {0, 24, 0, 24}, {99, 5, 1, 4}, {94, 5, 0, 99}, {76, 24, 1, 0}, {0, 5, 0, 5}};
    for (const StudyRowCase& row : StudyRows()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(row.name + " from " + std::to_string(c.before) + " drawing " + std::to_string(c.draw));
            Prepare(row, 4, c.before);
            Select(row);
            // Seeded right before the attempt, so nothing drawn while the window opened can use up
            // the chosen number.
            MakeNextDraw(c.draw);
            Study(row);
            EXPECT_EQ(Experience(row), c.after);
            EXPECT_EQ(Level(row), 4 + c.levelsGained);
            // The price moves on to the new level, but the charge checked below is that of level
            // 4, where the step began.
            EXPECT_EQ(Price(row), TablePrice(row, 4 + c.levelsGained));
            EXPECT_EQ(Data().PlayerTiLi_Current, 80);
            EXPECT_EQ(Data().Money, 1e7 - TablePrice(row, 4));
            EXPECT_EQ(TextOf(Detail(row, "ExperienceNumber")), std::to_string(c.after));
            CloseStudy();
        }
    }
}

TEST_F(StudyRulesTest, ManyAttemptsDrawFiveToTwentyFourAndNeverGainTwoLevels) {
    for (const StudyRowCase& row : StudyRows()) {
        SCOPED_TRACE(row.name);
        Prepare(row, 1, 0);
        Select(row);
        int lowest = 100, highest = 0;
        // Stops at level 10, where an attempt gains nothing and would pull the lowest gain down to
        // 0.
        for (int attempt = 0; attempt < 60 && Level(row) < 10; ++attempt) {
            // An attempt costs 20 stamina, so without the refill the sixth would be refused.
            Data().PlayerTiLi_Current = 100;
            const int level = Level(row), experience = Experience(row);
            Study(row);
            // Puts back the hundred that a new level takes away: from 95 to 19 with one level
            // gained is 19 - 95 + 100 = 24.
            const int gain = Experience(row) - experience + 100 * (Level(row) - level);
            lowest = std::min(lowest, gain);
            highest = std::max(highest, gain);
            EXPECT_LE(Level(row) - level, 1);
            EXPECT_LT(Experience(row), 100);
        }
        EXPECT_GE(lowest, 5);
        EXPECT_LE(highest, 24);
        CloseStudy();
    }
}

TEST_F(StudyRulesTest, MoneyIsTestedBeforeStaminaAndARefusalChangesNothing) {
    // Each shortfall is by one, against a price of 10000 and a cost of 20 stamina. The last case
    // lacks both and must show only the money prompt, which proves the order.
    const struct {
        double money;
        int stamina;
        bool moneyPrompt, staminaPrompt;
    } cases[] = {{9999, 100, true, false}, {10000, 19, false, true}, {9999, 19, true, false}};
    for (const StudyRowCase& row : StudyRows()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(row.name + " money " + std::to_string(c.money) + " stamina " + std::to_string(c.stamina));
            LoadScene();  // no prompt is up
            Prepare(row, 1, 40);
            // Has to follow Prepare, which fills both purses.
            Data().Money = c.money;
            Data().PlayerTiLi_Current = c.stamina;
            Select(row);
            // With the old file gone, a save found afterwards can only come from the refused
            // attempt.
            ForgetSave();
            Study(row);
            EXPECT_EQ(MoneyPromptShown(), c.moneyPrompt);
            EXPECT_EQ(StaminaPromptShown(), c.staminaPrompt);
            EXPECT_EQ(Experience(row), 40);
            EXPECT_EQ(Level(row), 1);
            EXPECT_EQ(Data().Money, c.money);
            EXPECT_EQ(Data().PlayerTiLi_Current, c.stamina);
            EXPECT_FALSE(ReadSave().empty()) << "a refused attempt is saved as well";
        }
    }
}

TEST_F(StudyRulesTest, ExactlyEnoughMoneyAndStaminaLeaveNothing) {
    for (const StudyRowCase& row : StudyRows()) {
        SCOPED_TRACE(row.name);
        Prepare(row, 1, 0);
        Select(row);
        // Exactly the level 1 price of both tables, so the test for enough money must accept
        // equality; the same goes for the 20 stamina.
        Data().Money = 10000;
        Data().PlayerTiLi_Current = 20;
        Study(row);
        EXPECT_EQ(Data().Money, 0);
        EXPECT_EQ(Data().PlayerTiLi_Current, 0);
        EXPECT_GE(Experience(row), 5);
        EXPECT_FALSE(MoneyPromptShown());
        EXPECT_FALSE(StaminaPromptShown());
        CloseStudy();
    }
}

TEST_F(StudyRulesTest, AtTheTopLevelStudyAndVideoChangeNothing) {
    for (const StudyRowCase& row : StudyRows()) {
        SCOPED_TRACE(row.name);
        Prepare(row, 10, 50);
        Select(row);
        // The log keeps growing from row to row, so only lines added after this point count.
        const size_t logLines = LogLines().size();
        Study(row);
        Video(row);
        EXPECT_EQ(Level(row), 10);
        EXPECT_EQ(Experience(row), 50);
        EXPECT_EQ(Data().Money, 1e7);
        EXPECT_EQ(Data().PlayerTiLi_Current, 100);
        EXPECT_EQ(PriceText(row), std::to_string(static_cast<int>(TablePrice(row, 10))));  // shown, never charged
        bool studyNoted = false, videoPlayed = false;
        // The first text, "skill is at top level", must be the whole line; the second, "ad
        // callback", may stand anywhere in it and shows that a video ran.
        for (size_t i = logLines; i < LogLines().size(); ++i) {
            studyNoted |= LogLines()[i] == "技能满级了";
            videoPlayed |= LogLines()[i].find("广告回调") != std::string::npos;
        }
        EXPECT_EQ(studyNoted, row.genre()) << "the genre study notes the top level in the debug log";
        EXPECT_FALSE(videoPlayed);
        EXPECT_TRUE(IsActive(Detail(row, "MaxBadge")));
        EXPECT_TRUE(IsActive(row.name + "/Image/MaxTag"));
        CloseStudy();
    }
}

TEST_F(StudyRulesTest, AVideoGivesOneWholeLevelAndTouchesNothingElse) {
    for (const StudyRowCase& row : StudyRows()) {
        // The lowest level and the last one that can still rise; from 9 the reward lands on the
        // top level and its price.
        for (int level : {1, 9}) {
            SCOPED_TRACE(row.name + " level " + std::to_string(level));
            Prepare(row, level, 50);
            Select(row);
            Video(row);
            EXPECT_EQ(Level(row), level + 1);
            EXPECT_EQ(Price(row), TablePrice(row, level + 1));
            EXPECT_EQ(Experience(row), 50);
            EXPECT_EQ(TextOf(Detail(row, "ExperienceNumber")), "50");
            EXPECT_EQ(Data().Money, 1e7);
            EXPECT_EQ(Data().PlayerTiLi_Current, 100);
            CloseStudy();
        }
    }
}

TEST_F(StudyRulesTest, AVideoRewardRaisesTheRowItWasWatchedForAfterTheSelectionMoved) {
    const auto& rows = StudyRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const StudyRowCase& row = rows[i];
        // Picks another row on the same tab, so its widget can be clicked without switching: rows
        // 0 to 3 are abilities, 4 to 8 genres. Row 4 is paired with 5 and the other genres with 4;
        // row 0 with 1 and the other abilities with 0.
        const StudyRowCase& other = rows[row.genre() ? (i == 4 ? 5 : 4) : (i == 0 ? 1 : 0)];
        SCOPED_TRACE(row.name + " then " + other.name);
        LoadScene();
        Prepare(row, 3, 0);
        Select(row);
        const int otherLevel = Level(other);
        // Pressed directly because Video would also run the frames that deliver the reward, before
        // the selection could move.
        Press(row.genre() ? "StudyLevel.Guanggao_LevelButton" : "StudyLevel.Nengli_click");
        Click(other.name);  // before the reward's frame
        Frames(2);
        EXPECT_EQ(Level(row), 4);
        EXPECT_EQ(Level(other), otherLevel);
    }
}

// A study step and a video reward are on disk at once, so a crash afterwards loses nothing that was paid for.
TEST_F(StudyRulesTest, StudyAndVideoRewardsReachTheSaveFileUnlessADevelopmentRuns) {
    for (const StudyRowCase& row : StudyRows()) {
        for (bool developing : {false, true}) {
            SCOPED_TRACE(row.name + (developing ? " while developing" : ""));
            LoadScene();
            // With 99 experience even the smallest draw, 5, makes a level, so the step surely
            // leads from 2 to 3.
            Prepare(row, 2, 99);
            Select(row);
            Data().DevelopingGames = developing;
            // Read after the window is open, so only what the study and the video write can make a
            // difference.
            const std::string before = ReadSave();
            Study(row);
            if (developing) {
                EXPECT_EQ(ReadSave(), before);
            } else {
                EXPECT_EQ(SavedLevel(row), 3);
                // The leftover is random, 4 to 23, so the file is compared with the value in
                // memory.
                EXPECT_EQ(Saved(row.experienceField), Experience(row));
            }
            Data().PlayerTiLi_Current = 100;
            Video(row);
            // Holds while developing too: the study and the video each raise the level in memory,
            // and only the write to disk is held back.
            EXPECT_EQ(Level(row), 4);
            if (developing)
                EXPECT_EQ(ReadSave(), before);
            else
                EXPECT_EQ(SavedLevel(row), 4);
        }
    }
}
}  // namespace
