// The message log: stamped entries, runs of one message shown once with a count, the kept window of the latest
// lines, the widget it shows in.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform.h"

#include "game/core/message_log.h"
#include "support/game_fixture.h"

namespace {
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The fixture fixes the local clock at 14:03:27; these use a log of their own outside the scene.
class MessageLogTest : public GameFixture {
protected:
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
}  // namespace
