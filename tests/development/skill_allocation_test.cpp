// Plus and minus keep each allocation value within 1..3 (0 only goes up).
#include <gtest/gtest.h>

#include "development_fixture.h"

namespace {
// Sets an allocation value directly in the player data, presses the page's plus and minus
// handlers, and reads back the value and its text. The second test relies on the text being
// rewritten only when a press changes the value.
class AllocationTest : public DevelopmentTest {};

TEST_F(AllocationTest, PlusAndMinusStayWithinTheirBounds) {
    const struct {
        const char* field;
        // A member pointer lets one loop drive all four abilities.
        int PlayerData::*member;
        const char* plus;
        const char* minus;
        const char* text;
    } rows[] = {
        {"art", &PlayerData::Meishu_dapei, "meishuPlus", "meishuMinues", "MeiShuText"},
        {"story", &PlayerData::Juqing_dapei, "juqingPlus", "juqingMinus", "JuQingText"},
        {"technique", &PlayerData::Jiqiao_dapei, "JiQiaoPlus", "JiQiaoMinues", "JiQiaoText"},
        {"music", &PlayerData::Yinyue_dapei, "yinyuePlus", "yinyueMinues", "YinYueText"},
    };
    const struct {
        int start;
        bool plus;
        int presses;
        // Value after all presses: 1 with three plus presses stops at 3, and 3 with five minus
        // presses stops at 1, not 0.
        int expected;
    } steps[] = {{0, true, 1, 1}, {0, false, 1, 0}, {1, false, 1, 1}, {1, true, 3, 3},
                 {3, true, 1, 3}, {3, false, 1, 2}, {3, false, 5, 1}, {2, true, 1, 3}};
    NewGame();
    OpenSetupPage();
    for (const auto& r : rows) {
        for (const auto& s : steps) {
            SCOPED_TRACE(std::string(r.field) + " from " + std::to_string(s.start) + (s.plus ? " plus" : " minus"));
            Data().*r.member = s.start;
            for (int i = 0; i < s.presses; ++i) Press(std::string("JiNengFenPei.") + (s.plus ? r.plus : r.minus));
            EXPECT_EQ(Data().*r.member, s.expected);
            // Writing the field directly does not refresh the text, so after a press without
            // effect it may still show an earlier step's value.
            if (s.expected != s.start) {
                EXPECT_EQ(TextOf(r.text), std::to_string(s.expected));
            }
        }
    }
}

TEST_F(AllocationTest, APressThatChangesNothingLeavesTheTextAlone) {
    NewGame();
    OpenSetupPage();
    Data().Meishu_dapei = 3;
    // A marker no press would write, so any rewrite shows.
    Find("MeiShuText")->GetComponent<Text>()->text = "stale";
    Press("JiNengFenPei.meishuPlus");
    EXPECT_EQ(TextOf("MeiShuText"), "stale");
    Data().Meishu_dapei = 1;
    Press("JiNengFenPei.meishuMinues");
    EXPECT_EQ(TextOf("MeiShuText"), "stale");
}
}  // namespace
