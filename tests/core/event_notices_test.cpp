// The notices of the events that matter: which events raise one, with what text, the marked line each leaves in
// the log, where they stand, how long, how many, that they wait while a dialog covers their place, and what a
// click on one does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/layout.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/event_notices.h"
#include "game/core/global_controller.h"
#include "game/core/keyboard.h"
#include "game/core/message_log.h"
#include "game/core/player_data.h"
#include "game/development/development_run.h"
#include "game/hour.h"
#include "game/progress/player_gains.h"
#include "game/sales/sales_model.h"
#include "support/game_fixture.h"

namespace {

class EventNoticesTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The word about the setting "打开面板时暂停" that the first panel says is said: these count the notices.
        Preferences::SetBool("game.pauseWithPanelsHintShown", true);
        LoadScene();
        Frames(2);
    }
    EventNotices& Notices() const { return *EventNotices::Instance(); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& slot : Notices().slots)
            if (slot.root->activeInHierarchy()) out.push_back(slot.text->text);
        return out;
    }
    // The clock's hour, run as its routine runs it, ending a day.
    void DayEnd() {
        Data().DateTime_Ri = 23;
        PlayHour(Global());
    }
    bool LogHasMarked(const std::string& text) const {
        return std::string(MSGcontroller::Instance()->LogText()).find(std::string("★ ") + text) != std::string::npos;
    }
};

TEST_F(EventNoticesTest, EachEventThatMattersRaisesANoticeAndAMarkedLogLine) {
    const struct {
        const char* event;
        std::function<void()> happen;
        std::string notice;
        std::string markedLine;  // the log's line of the event, marked
    } cases[] = {
        {"title finished",
         [this] {
             PlayerData& d = Data();
             d.LINSHI_GameName = "剑之旅";
             d.DevelopingGames = true;
             d.CurrentTime = d.MaxTime;
             UIProgressBar::Instance()->Chuagnzuo_jindutiao();
         },
         "《剑之旅》研发完成，去推广吧！", "《剑之旅》研发完成，去推广吧！"},
        {"monthly charge",
         [this] {
             Data().Qinglv = true;
             Data().QingLvNum = 0;
             Data().Meiyuebaoyangfei = 2000;
             Data().DateTime = 29, Data().DateTime_Ri = 24;
             PlayHour(Global());
         },
         "本月支出 8000 元：房租、女朋友", "本月支出 8000 元：房租、女朋友"},
        {"monthly charge with a company",
         [this] {
             Data().GongSi_Guanlifei = 50000;
             Data().DateTime = 29, Data().DateTime_Ri = 24;
             PlayHour(Global());
         },
         "本月支出 56000 元：房租、公司管理费", "本月支出 56000 元：房租、公司管理费"},
        {"permit granted",
         [this] {
             PlayerData& d = Data();
             d.BanHao_shenqing_yesno = true;
             d.putongbanhaoORguagngaobanhao = 2;
             d.banhaotime_current = 15;
             DayEnd();
         },
         "版号批下来了！现在持有 1 个", "版号批下来了！现在持有 1 个"},
        {"bankruptcy countdown starts",
         [this] {
             Data().Money = -1;
             DayEnd();
         },
         "资金为负，破产倒计时开始：还剩 60 天", "资金为负，破产倒计时开始：还剩 60 天"},
        {"bankruptcy warning",
         [this] {
             Data().Money = -1;
             Data().pochanshengyutianshu = 10;
             DayEnd();
         },
         "破产倒计时：只剩 10 天了！", "破产倒计时：只剩 10 天了！"},
        {"goal earned",
         [this] {
             Data().Money = 250000;
             ChangeMoney(Data(), 1);  // money goals are tested when money comes in
         },
         "达成成就：小有积蓄！", "达成成就：小有积蓄！"},
        {"study level gained",
         [this] {
             Data().Meishu_Current = 99;
             Press("StudyOpenButton.OpenStudyPanelShow");
             Click("NengLiTab");
             Click("MeiShu");
             Press("StudyLevel.NengLiLevel");
         },
         "学习完成：美术升到 2 级！", "学习完成：美术升到 2 级！"},
        {"company founded",
         [this] {
             Data().zuopinNum = 3;
             Data().Fans_Num = 3000;
             Data().Money = 200000;
             Press("GongSiOpenClose.OpenGongsiPanel");
             Press("GongSiOpenClose.gongsiname_jiemian");
             Find("GongSiName")->GetComponent<InputField>()->SetText("像素工坊");
             Press("GongsiJiaoben.Gongsiname");
         },
         "公司「像素工坊」成立了！管理费每月 50000 元", "你的游戏公司「像素工坊」成立了！"},
        {"company levelled up",
         [this] {
             PlayerData& d = Data();
             d.GongSi = true;
             d.GongSi_Level = 1;
             d.GongSi_CurrentXP = 95;
             d.MainTypeLevelNow = 10;  // a rating of 5 brings the company 10 experience
             MoneyJiSuan::Instance()->AGamePingFen();
         },
         "公司升到 2 级！", "公司升到 2 级！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        SceneManager::Unload();
        std::filesystem::remove_all(dataDir / "Saves");
        LoadScene();
        Frames(2);
        c.happen();
        Frames(1);
        const auto shown = Shown();
        bool found = false;
        for (const auto& text : shown) found = found || text.rfind(c.notice, 0) == 0;
        EXPECT_TRUE(found) << (shown.empty() ? std::string("no notice") : shown.front());
        EXPECT_TRUE(LogHasMarked(c.markedLine));
    }
}

// The company's top level is 10: a title that takes it further changes nothing, so no notice counts on.
TEST_F(EventNoticesTest, ACompanyPastItsTopLevelRaisesNoNotice) {
    const struct {
        int levelBefore;
        bool announced;
    } cases[] = {{9, true}, {10, false}, {20, false}};
    const auto levelNotices = [this] {
        int n = 0;
        for (const auto& text : Notices().Texts()) n += text.rfind("公司升到", 0) == 0;
        return n;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelBefore);
        const int before = levelNotices();
        PlayerData& d = Data();
        d.GongSi = true;
        d.GongSi_Level = c.levelBefore;
        d.GongSi_CurrentXP = 95;
        d.MainTypeLevelNow = 10;  // a rating of 5 brings the company 10 experience
        MoneyJiSuan::Instance()->AGamePingFen();
        Frames(1);
        EXPECT_EQ(d.GongSi_Level, c.levelBefore + 1);
        EXPECT_EQ(levelNotices() - before, c.announced ? 1 : 0);
    }
}

TEST_F(EventNoticesTest, ANoticeStaysFiveSecondsOfRealTimeAtTheLowerRightEvenWhenTheGameStandsStill) {
    Key(KeyCode::Space);  // the player's pause
    ShowEventNotice("Icons/calendar", "第一条");
    Frames(1);
    ASSERT_EQ(Shown(), std::vector<std::string>{"第一条"});
    const Rect r = WorldRect(Notices().slots[0].root);
    EXPECT_FLOAT_EQ(r.x + r.w, 1280 - 16);  // at the right
    EXPECT_FLOAT_EQ(r.y + r.h, EventNotices::kAboveBottomBar);
    Seconds(4.8f);
    EXPECT_EQ(Shown().size(), 1u);
    Seconds(0.4f);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EventNoticesTest, ThreeShowAtOnceAndTheOthersWaitTheirTurnInOrder) {
    for (int i = 1; i <= 5; ++i) ShowEventNotice("Icons/calendar", "第" + std::to_string(i) + "条");
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"第1条", "第2条", "第3条"}));
    // The later ones stand above the earlier ones.
    EXPECT_LT(WorldRect(Notices().slots[1].root).y, WorldRect(Notices().slots[0].root).y);
    Seconds(5.1f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"第4条", "第5条"}));
    Seconds(5.1f);
    EXPECT_TRUE(Shown().empty());
    // A flood keeps the latest: the log has every line.
    for (int i = 0; i < 40; ++i) ShowEventNotice("Icons/calendar", std::to_string(i));
    Frames(1);
    const auto queued = Notices().Texts();
    EXPECT_EQ(queued.size(), EventNotices::kShownAtOnce + EventNotices::kWaitingAtMost);
    EXPECT_EQ(queued.back(), "39");
}

TEST_F(EventNoticesTest, NoticesNeverLieOverAnOpenDialogAndWaitUntilTheyFit) {
    // The works panel reaches almost to the screen's end: no place is free while it is open.
    Click("WorksButton");
    ShowEventNotice("Icons/calendar", "等一等");
    Seconds(8);
    EXPECT_TRUE(Shown().empty());
    Key(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"等一等"});  // its five seconds begin now
    // A smaller dialog leaves the lowest place over the dimmed bottom bar, and only that one.
    Click("ShopButton");
    ShowEventNotice("Icons/calendar", "第二条");
    Frames(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"等一等"});
    const Rect shop = WorldRect(Find("Shop"));
    for (const auto& slot : Notices().slots) {
        if (!slot.root->activeInHierarchy()) continue;
        const Rect both = Intersect(WorldRect(slot.root), shop);
        EXPECT_FALSE(both.w > 0 && both.h > 0);
    }
}

TEST_F(EventNoticesTest, AClickOpensItsPanelUnlessADialogIsOpenThenItOnlyGoes) {
    Data().DateTime = 29, Data().DateTime_Ri = 24;
    PlayHour(Global());  // the monthly charge: its notice opens the finances overview
    Frames(1);
    ASSERT_FALSE(Shown().empty());
    Click("EventNotice_0");
    Frames(1);
    EXPECT_TRUE(IsActive("Finances/Panel"));
    EXPECT_TRUE(Shown().empty());

    ShowEventNotice("Icons/calendar", "打开商店", [this] { Click("ShopButton"); });
    Frames(1);
    Click("EventNotice_0");  // the overview is open: the notice goes, nothing opens over the dialog
    Frames(1);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(IsActive("Shop"));
}

}  // namespace
