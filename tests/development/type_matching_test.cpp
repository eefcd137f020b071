// The allocation judged against the genre's ideal: grade, verdict, ability scores, and the green matches.
#include <gtest/gtest.h>

#include "development_fixture.h"
#include "game/development/genre_table.h"
#include "game/development/type_matching.h"

namespace {
// Checks the judging of an allocation from the single score up to the page. AbilityScore turns a
// level and a match into a score; Dapeifenshu compares the four values with the chosen genre's
// ideal, adds the matches to Dapei_Num and sets verdict and scores; PanduanYanse brings the texts
// up to date. All of them work on the shared player data, so a test has to set genre, allocation
// and platform before the call.
TEST(AbilityScore, FollowsTheLevelTableAndIgnoresLevelsOutsideIt) {
    // Without a match the score is 0.15 for each level. With one it climbs by 0.25 from 0.5 to 2.5
    // at level 9, then by 0.5 to 3.0 at level 10.
    const struct {
        int level;
        double matched, notMatched;
    } rows[] = {{1, 0.5, 0.15}, {2, 0.75, 0.3}, {3, 1.0, 0.45}, {4, 1.25, 0.6}, {5, 1.5, 0.75},
                {6, 1.75, 0.9}, {7, 2.0, 1.05}, {8, 2.25, 1.2}, {9, 2.5, 1.35}, {10, 3.0, 1.5}};
    for (const auto& r : rows) {
        double score = -1;
        ASSERT_TRUE(AbilityScore(r.level, true, &score));
        EXPECT_DOUBLE_EQ(score, r.matched) << r.level;
        ASSERT_TRUE(AbilityScore(r.level, false, &score));
        EXPECT_DOUBLE_EQ(score, r.notMatched) << r.level;
    }
    for (int level : {0, 11, -3}) {
        // 7 is not in the table, so it shows that a refused level leaves the output untouched.
        double score = 7;
        EXPECT_FALSE(AbilityScore(level, true, &score));
        EXPECT_EQ(score, 7);
    }
}

class MatchingTest : public DevelopmentTest {
protected:
    void SetUp() override {
        DevelopmentTest::SetUp();
        NewGame();
    }
    // Stores genre and allocation first, since the judging reads them from the player data.
    // Dapei_Num is not cleared here: a caller that wants the grade of one title alone must zero
    // it.
    void Score(int genre, int meishu, int juqing, int jiqiao, int yinyue) {
        PlayerData& d = Data();
        d.Dangqianxuanzhongdezhuyaoleixing = genre;
        d.Meishu_dapei = meishu, d.Juqing_dapei = juqing, d.Jiqiao_dapei = jiqiao, d.Yinyue_dapei = yinyue;
        NengLiColor::Instance()->Dapeifenshu();
    }
};

TEST_F(MatchingTest, GradeVerdictAndScoresOfOneTitle) {
    const struct {
        const char* what;
        int genre, meishu, juqing, jiqiao, yinyue, level;
        // The number of abilities that match. Shooting's ideal is 1, 1, 3, 1, so the allocation 1,
        // 2, 3, 1 misses only the story and gets 3.
        int grade;
        const char* verdict;
        double meishuScore, juqingScore, jiqiaoScore, yinyueScore;
    } cases[] = {
        {"role-playing ideal", 0, 2, 3, 2, 2, 1, 4, "完美", 0.5, 0.5, 0.5, 0.5},
        {"same for shooting", 1, 2, 3, 2, 2, 1, 0, "太烂了", 0.15, 0.15, 0.15, 0.15},
        {"never set", 2, 0, 0, 0, 0, 1, 0, "太烂了", 0.15, 0.15, 0.15, 0.15},
        {"shooting, three of four", 1, 1, 2, 3, 1, 1, 3, "差强人意", 0.5, 0.15, 0.5, 0.5},
        {"action, art only", 2, 2, 3, 1, 1, 1, 1, "不行", 0.5, 0.15, 0.15, 0.15},
        {"casual, two", 3, 3, 1, 2, 2, 1, 2, "不太符合", 0.5, 0.5, 0.15, 0.15},
        {"racing ideal at level 10", 4, 2, 1, 3, 3, 10, 4, "完美", 3.0, 3.0, 3.0, 3.0},
        {"racing, none at level 10", 4, 1, 3, 1, 1, 10, 0, "太烂了", 1.5, 1.5, 1.5, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData& d = Data();
        // The judging adds to this number, so without the reset each case would carry the matches
        // of those before it.
        d.Dapei_Num = 0;
        // One level for all four abilities, so the scores within a case can differ only by match
        // or no match.
        d.PlayerMeiShu = d.PlayerJuQing = d.PlayerJiQiao = d.playerYinYue = c.level;
        Score(c.genre, c.meishu, c.juqing, c.jiqiao, c.yinyue);
        EXPECT_EQ(d.Dapei_Num, c.grade);
        EXPECT_EQ(d.Dapei_Text, c.verdict);
        EXPECT_DOUBLE_EQ(d.MeishuPingfen, c.meishuScore);
        EXPECT_DOUBLE_EQ(d.JuqingPingfen, c.juqingScore);
        EXPECT_DOUBLE_EQ(d.JiqiaoPingfen, c.jiqiaoScore);
        EXPECT_DOUBLE_EQ(d.YinyuePingfen, c.yinyueScore);
        // The allocation is remembered for the genre and the genre's picture recorded.
        const GenreFacts& g = kGenres[c.genre];
        // The genre's row holds member pointers to the four fields that remember its allocation,
        // so each genre is checked in its own fields.
        EXPECT_EQ(d.*g.meishu, c.meishu);
        EXPECT_EQ(d.*g.juqing, c.juqing);
        EXPECT_EQ(d.*g.jiqiao, c.jiqiao);
        EXPECT_EQ(d.*g.yinyue, c.yinyue);
        EXPECT_EQ(d.DangqianxuanzhongMainType_Image, g.picture);
    }
    EXPECT_NE(std::string(kGenres[3].picture), kGenres[4].picture);  // casual and racing each have their own
}

TEST_F(MatchingTest, GradeAddsUpAcrossTitlesAndTheVerdictStaysAboveFour) {
    Score(0, 2, 3, 2, 1);  // three matches
    EXPECT_EQ(Data().Dapei_Num, 3);
    EXPECT_EQ(Data().Dapei_Text, "差强人意");
    // Only the art value 1 meets shooting's ideal, so the running number goes from 3 to 4. The
    // next title matches in all four and brings it to 8.
    Score(1, 1, 3, 2, 2);  // one more: 4
    EXPECT_EQ(Data().Dapei_Num, 4);
    EXPECT_EQ(Data().Dapei_Text, "完美");
    Score(0, 2, 3, 2, 2);  // 8: beyond the table, the verdict stays
    EXPECT_EQ(Data().Dapei_Num, 8);
    EXPECT_EQ(Data().Dapei_Text, "完美");
}

TEST_F(MatchingTest, AGenreOutsideTheListScoresNothingButKeepsTheVerdictRule) {
    // A value the level table never gives. It must survive, because a genre outside the list
    // writes no scores, while the verdict is still set from the number 0.
    Data().MeishuPingfen = 9;
    Score(7, 2, 3, 2, 2);
    EXPECT_EQ(Data().Dapei_Num, 0);
    EXPECT_EQ(Data().Dapei_Text, "太烂了");
    EXPECT_EQ(Data().MeishuPingfen, 9);
}

TEST_F(MatchingTest, ClickingAGenreLoadsItsRememberedAllocationAndPaintsTheMatchesGreen) {
    PlayerData& d = Data();
    // These are the fields that remember shooting's allocation, the genre clicked below.
    d.Sheji_meishu_fenshu = 1, d.Sheji_juqing_fenshu = 2, d.Sheji_jiqiao_fenshu = 3, d.Sheji_yinyue_fenshu = 1;
    OpenSetupPage();
    ChooseGenre(1);
    EXPECT_EQ(d.Meishu_dapei, 1);
    EXPECT_EQ(d.Juqing_dapei, 2);
    EXPECT_EQ(d.Jiqiao_dapei, 3);
    EXPECT_EQ(d.Yinyue_dapei, 1);
    // The hint names each ability with the word of its row (it once said 技术 where every screen says 技巧).
    const std::string hint = TextOf("RememberedAllocation");
    for (const char* row : {"MeiShuTextRow", "JuQingTextRow", "JiQiaoTextRow", "YinYueTextRow"})
        EXPECT_NE(hint.find(TextOf(std::string(row) + "/Label") + " "), std::string::npos) << hint;
    const struct {
        const char* text;
        const char* value;
        // Against shooting's ideal of 1, 1, 3, 1 only the story value 2 is off.
        bool green;
    } rows[] = {
        {"MeiShuText", "1", true}, {"JuQingText", "2", false}, {"JiQiaoText", "3", true}, {"YinYueText", "1", true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(TextOf(r.text), r.value);
        const Color c = Find(r.text)->GetComponent<Text>()->color;
        // Green and black differ only in this channel; red is 0 in both.
        EXPECT_EQ(c.g, r.green ? 1.0f : 0.0f);
        EXPECT_EQ(c.r, 0.0f);
    }
    // Moving a green value away from the ideal turns it black; back again, green.
    Press("JiNengFenPei.meishuPlus");
    EXPECT_EQ(TextOf("MeiShuText"), "2");
    EXPECT_EQ(Find("MeiShuText")->GetComponent<Text>()->color.g, 0.0f);
    Press("JiNengFenPei.meishuMinues");
    EXPECT_EQ(Find("MeiShuText")->GetComponent<Text>()->color.g, 1.0f);
    // A genre never developed shows 0 0 0 0 in black and takes them as the allocation.
    ChooseGenre(2);
    for (const char* t : {"MeiShuText", "JuQingText", "JiQiaoText", "YinYueText"}) {
        EXPECT_EQ(TextOf(t), "0") << t;
        EXPECT_EQ(Find(t)->GetComponent<Text>()->color.g, 0.0f) << t;
    }
    // The sum is enough, as an allocation value does not go below 0.
    EXPECT_EQ(d.Meishu_dapei + d.Juqing_dapei + d.Jiqiao_dapei + d.Yinyue_dapei, 0);
}

TEST_F(MatchingTest, TheTextsFollowTheAllocationOnEveryPlatformButNotBeforeOne) {
    const int platforms[] = {1, 2, 3, 4};
    for (int p : platforms) {
        Data().PingTaiNum = p;
        // Gives 2, 3, 1, 2 for the four platforms. Neighbours always differ, so a text left over
        // from the platform before would fail.
        Data().Juqing_dapei = p % 3 + 1;
        NengLiColor::Instance()->PanduanYanse();
        EXPECT_EQ(TextOf("JuQingText"), std::to_string(p % 3 + 1)) << p;
        EXPECT_EQ(NengLiColor::Instance()->JuqingNum, p % 3 + 1) << p;
    }
    // Still the 2 of platform 4. With PingTaiNum 0, meaning no platform chosen, the new value 3
    // must not reach the text.
    const std::string before = TextOf("JuQingText");
    Data().PingTaiNum = 0;
    Data().Juqing_dapei = 3;
    NengLiColor::Instance()->PanduanYanse();
    EXPECT_EQ(TextOf("JuQingText"), before);
}
}  // namespace
