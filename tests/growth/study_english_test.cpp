// The study window in English: both tabs, a row at the top level, the line of a study step and the help card
// show no Chinese and no key in place of a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "study_fixture.h"
#include "support/in_english.h"

namespace {
class StudyInEnglishTest : public InEnglishOf<StudyFixture> {};

TEST_F(StudyInEnglishTest, BothTabsAndTheHelpReadEnglish) {
    Data().Money = 1000000;
    OpenStudy();
    ExpectEnglish("StudyPanel");
    Press("StudyLevel.LevelButton");  // the line under the card reports the step
    EXPECT_TRUE(IsActive("XuexiPanle"));
    ExpectEnglish("StudyPanel");

    Data().PlayerMeiShu = 10;
    AbilityTab();
    Click("JuQing");
    Click("MeiShu");
    EXPECT_EQ(TextOf(Detail(StudyRows()[0], "Name")), "Art");
    EXPECT_EQ(TextOf(Detail(StudyRows()[0], "LevelText")), "Level 10 / 10");
    ExpectEnglish("StudyPanel");

    Press("StudyHelp.Open");
    ExpectEnglish("StudyPanel");
}
}  // namespace
