// The study window in English: both tabs, a row at the top level, the line of a study step and the help card
// show no Chinese and no key in place of a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/settings.h"
#include "study_fixture.h"
#include "support/untranslated_texts.h"

namespace {
class StudyInEnglishTest : public StudyFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Settings::Set("language.default", "English");
        LoadScene();
    }
    void ExpectEnglish() { EXPECT_EQ(UntranslatedTextsUnder(Find("StudyPanel")), std::vector<std::string>{}); }
};

TEST_F(StudyInEnglishTest, BothTabsAndTheHelpReadEnglish) {
    Data().Money = 1000000;
    OpenStudy();
    ExpectEnglish();
    Press("StudyLevel.LevelButton");  // the line under the card reports the step
    EXPECT_TRUE(IsActive("XuexiPanle"));
    ExpectEnglish();

    Data().PlayerMeiShu = 10;
    AbilityTab();
    Click("JuQing");
    Click("MeiShu");
    EXPECT_EQ(TextOf(Detail(StudyRows()[0], "Name")), "Art");
    EXPECT_EQ(TextOf(Detail(StudyRows()[0], "LevelText")), "Level 10 / 10");
    ExpectEnglish();

    Press("StudyHelp.Open");
    ExpectEnglish();
}
}  // namespace
