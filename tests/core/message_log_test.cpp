// The message log: stamped entries, runs of one message shown once with a count, the kept window of the latest
// lines, the widget it shows in.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform.h"
#include "engine/scene.h"

#include "game/core/language.h"
#include "game/core/message_log.h"
#include "support/game_fixture.h"

namespace {
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The fixture fixes the local clock at 14:03:27; these use a log of their own outside the scene, with the packs
// loaded as a scene would (a run's count mark is the pack's).
class MessageLogTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LanguageController().LoadLanguagePack();
    }
    MSGcontroller log;
    Text shown;
};

TEST_F(MessageLogTest, EntriesStartWithALineBreakAndTheStamp) {
    log.MsgText = &shown;
    EXPECT_EQ(log.AddMsg("存档完成。"), "\n[14:03:27]存档完成。");
    LocalClock::SetSource([] { return LocalTime{9, 5, 0}; });
    EXPECT_EQ(log.AddMsg("b"), "\n[14:03:27]存档完成。\n[09:05:00]b");
    EXPECT_EQ(shown.text, "\n[14:03:27]存档完成。\n[09:05:00]b");
}

TEST_F(MessageLogTest, KeepsOnlyTheLatestLines) {
    log.MsgText = &shown;
    const int total = static_cast<int>(MSGcontroller::kKeptLines) + 57;
    std::string last;
    for (int i = 0; i < total; ++i) last = log.AddMsg("第" + std::to_string(i) + "条\n第二行");
    EXPECT_EQ(Count(last, "[14:03:27]"), static_cast<int>(MSGcontroller::kKeptLines));
    EXPECT_EQ(last.rfind("\n[14:03:27]第57条\n第二行", 0), 0u) << last.substr(0, 40);
    EXPECT_NE(last.find("第" + std::to_string(total - 1) + "条\n第二行"), std::string::npos);
    EXPECT_EQ(last.find("第56条"), std::string::npos);
    EXPECT_EQ(shown.text, last);
}

TEST_F(MessageLogTest, ARunOfOneMessageShowsOnceWithACountAndTheLatestStamp) {
    log.MsgText = &shown;
    log.AddMsg("今天是第：1天");
    for (int i = 0; i < 3; ++i) log.AddMsg("存档完成。");
    LocalClock::SetSource([] { return LocalTime{14, 5, 0}; });
    const std::string whole(log.AddMsg("存档完成。"));
    log.AddMsg("今天是第：1天");
    EXPECT_EQ(shown.text, "\n[14:03:27]今天是第：1天\n[14:05:00]存档完成。×4\n[14:05:00]今天是第：1天");
    EXPECT_EQ(Count(whole, "存档完成。"), 4);  // the log's own text keeps every entry
}

TEST_F(MessageLogTest, ARunCountsAsOneLineOfTheKeptWindow) {
    log.MsgText = &shown;
    for (int i = 0; i < 5000; ++i) log.AddMsg("存档完成。");
    for (int i = 0; i < static_cast<int>(MSGcontroller::kKeptLines) - 1; ++i) log.AddMsg(std::to_string(i));
    EXPECT_EQ(shown.text.rfind("\n[14:03:27]存档完成。×5000\n", 0), 0u) << shown.text.substr(0, 60);
    const std::string whole(log.AddMsg("最后"));  // one line too many: the whole run goes
    EXPECT_EQ(shown.text.rfind("\n[14:03:27]0\n", 0), 0u) << shown.text.substr(0, 60);
    EXPECT_EQ(whole.find("存档完成"), std::string::npos);
    EXPECT_EQ(Count(whole, "[14:03:27]"), static_cast<int>(MSGcontroller::kKeptLines));
}

TEST_F(MessageLogTest, WithoutAWidgetTheTextIsKeptAndShownOnRefresh) {
    log.AddMsg("a");
    log.AddMsg("b");
    log.MsgText = &shown;
    EXPECT_EQ(shown.text, "");
    log.RefreshText();
    EXPECT_EQ(shown.text, "\n[14:03:27]a\n[14:03:27]b");
}

TEST_F(MessageLogTest, TheMainScreenShowsTheLogFromItsFirstLine) {
    LoadScene();
    const std::string text = TextOf("MsgText");
    EXPECT_EQ(text.rfind("\n[14:03:27]", 0), 0u) << text;
    ASSERT_NE(MSGcontroller::Instance(), nullptr);
    MSGcontroller::Instance()->AddMsg("最新的一条");
    const std::string after = TextOf("MsgText");
    EXPECT_EQ(after.substr(after.size() - std::string("[14:03:27]最新的一条").size()), "[14:03:27]最新的一条");
}
TEST_F(MessageLogTest, ImportantLinesCarryAMarkAndRoutineLinesCanBeHidden) {
    log.MsgText = &shown;
    log.AddMsg("今天是第：1天", LogKind::Routine);
    log.AddMsg("获得物品：咖啡 ×1。");
    log.AddMsg("《剑之旅》销售结束", LogKind::Important);
    log.AddMsg("存档完成。", LogKind::Routine);
    const std::string all =
        "\n[14:03:27]今天是第：1天\n[14:03:27]获得物品：咖啡 ×1。\n[14:03:27]★ 《剑之旅》销售结束"
        "\n[14:03:27]存档完成。";
    EXPECT_EQ(shown.text, all);
    log.HideRoutineLines(true);
    EXPECT_EQ(shown.text, "\n[14:03:27]获得物品：咖啡 ×1。\n[14:03:27]★ 《剑之旅》销售结束");
    log.AddMsg("今天是第：2天", LogKind::Routine);  // kept, not shown
    log.AddMsg("新的一条");
    EXPECT_EQ(shown.text, "\n[14:03:27]获得物品：咖啡 ×1。\n[14:03:27]★ 《剑之旅》销售结束\n[14:03:27]新的一条");
    log.HideRoutineLines(false);
    EXPECT_EQ(shown.text, all + "\n[14:03:27]今天是第：2天\n[14:03:27]新的一条");
    EXPECT_EQ(std::string(log.LogText()), shown.text);  // the log's own text is the same either way
}

TEST_F(MessageLogTest, WithTheRoutineHiddenAnEventOutlivesTheHoursOfAFastGame) {
    log.MsgText = &shown;
    log.AddMsg("达成成就：初来乍到！", LogKind::Important);
    // At the fastest speed the clock adds a line every tenth of a second, and saves in between.
    for (int i = 0; i < static_cast<int>(MSGcontroller::kKeptLines) * 2; ++i) {
        log.AddMsg("今天是第：" + std::to_string(i) + "天", LogKind::Routine);
        log.AddMsg("存档完成。", LogKind::Routine);
    }
    EXPECT_EQ(shown.text.find("初来乍到"), std::string::npos);  // scrolled out of the full log
    log.HideRoutineLines(true);
    EXPECT_EQ(shown.text, "\n[14:03:27]★ 达成成就：初来乍到！");
}

TEST_F(MessageLogTest, TheLogsToggleHidesTheRoutineLinesAndIsKeptForTheNextVisit) {
    LoadScene();
    Frames(2);
    ASSERT_NE(TextOf("MsgText").find("存档完成"), std::string::npos);
    Click("HideRoutine");
    EXPECT_EQ(TextOf("MsgText").find("存档完成"), std::string::npos);
    EXPECT_NE(TextOf("MsgText").find("欢迎来到独立游戏工作室"), std::string::npos);
    SceneManager::Unload();
    LoadScene();
    Frames(2);
    EXPECT_TRUE(Find("HideRoutine")->GetComponent<Toggle>()->isOn());
    EXPECT_EQ(TextOf("MsgText").find("存档完成"), std::string::npos);
    Click("HideRoutine");
    EXPECT_NE(TextOf("MsgText").find("存档完成"), std::string::npos);
}
}  // namespace
