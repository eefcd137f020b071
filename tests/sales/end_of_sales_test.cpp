// The end of a sale: the view, the archive entry, the reset for the next title, and the works panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/layout.h"

#include "engine/resources.h"
#include "game/core/event_notices.h"
#include "game/core/game_options.h"
#include "game/development/type_matching.h"
#include "game/sales/end_of_sales.h"
#include "game/sales/sales_numbers.h"
#include "game/sales/works.h"
#include "sales_fixture.h"

namespace {
// Plays a sale to its end and checks what is left behind: the view of the finished title, its
// entry in mInfoList, the cleared fields for the next title and the works panel that lists the
// archive. Most sales here go through FinishTitle(), SellThrough() and, before another title,
// ZuoPinShow.QuerenGuanbi, which closes the view. Tests that need something to happen during the
// sale spell out the steps of SellThrough() themselves. Tests of the panel alone fill the archive
// directly, without any sale.
class EndOfSalesTest : public SalesTest {
protected:
    // A six-day sale from the promotion panel to its end.
    void SellThrough(const std::string& card = "toggles_zimeiti") {
        // The title must already be finished; this value is set before the promotion and release
        // that start the sale.
        Data().AYouXiPingFen = 2;
        Promote(card);
        Release(30);
        // The guard allows 240 calls, well above the 6 * 24 = 144 hours of the sale, so a sale
        // that never ends fails the next check and does not hang the run.
        for (int guard = 0; Data().ShiFouZhengZaiFaShou && guard < 24 * 10; ++guard) Hour();
        // A failed ASSERT returns only from this helper; the calling test goes on and will show
        // further failures after it.
        ASSERT_FALSE(Data().ShiFouZhengZaiFaShou);
    }
    // Rows marked as destroyed can still be among the children until the frame ends, so they are
    // not counted.
    int Rows() {
        int n = 0;
        for (const auto& row : Find("ButtonN")->children()) n += row->isDestroyed() ? 0 : 1;
        return n;
    }
};

TEST_F(EndOfSalesTest, AViewThatComesWhileThePlayerReadsAnotherPanelWaitsForItAndANoticeSaysSo) {
    // The steps of SellThrough() are written out because the shop has to be opened between the
    // release and the end of the sale.
    FinishTitle();
    Data().AYouXiPingFen = 2;
    Promote("toggles_zimeiti");
    Release(30);
    Press("TiliButton.OpenShop");  // the clock runs while the shop is open
    for (int guard = 0; Data().ShiFouZhengZaiFaShou && guard < 24 * 10; ++guard) Hour();
    ASSERT_FALSE(Data().ShiFouZhengZaiFaShou);
    Frames(1);
    EXPECT_FALSE(IsActive("Gamexinximianban"));  // it did not pop up over the shop
    // Only the view waits for the player; the archive entry is made at the end of the sale.
    ASSERT_EQ(Data().mInfoList.size(), 1u);      // the title is archived all the same
    const auto notices = EventNotices::Instance()->Texts();
    const std::string ended = "《剑之旅》销售结束，销售额 " + CompactFigure(Data().mInfoList[0].GetMoney) + " 元";
    // The notice is built from the archived amount, so its text must match the entry exactly,
    // including the short form of the figure.
    EXPECT_NE(std::find(notices.begin(), notices.end(), ended), notices.end());
    // Closing the shop is all the player does: the waiting view must then come up by itself within
    // a frame.
    Click("Panels/ShopWindow/Shop/Close");
    Frames(1);
    EXPECT_TRUE(IsActive("Gamexinximianban"));
    EXPECT_EQ(TextOf("ZuoPinShow_GameName"), "剑之旅");
    // Once the view was read, its notice leads to the works panel.
    Press("ZuoPinShow.QuerenGuanbi");
    // No view is waiting any more, so the same call now opens the works panel and must not bring
    // the old view back.
    ZuoPinShow::Instance()->ShowWaitingView();
    EXPECT_TRUE(IsActive("WorksPanel"));
    EXPECT_FALSE(IsActive("Gamexinximianban"));
}

TEST_F(EndOfSalesTest, TheViewReportsTheTitleAndTheArchiveKeepsIt) {
    FinishTitle();
    SellThrough();
    const PlayerData& d = Data();
    ASSERT_EQ(d.mInfoList.size(), 1u);
    const PlayerData::Info& info = d.mInfoList[0];
    // The first entry is number 1, and GamesaveNum holds the number last given out.
    EXPECT_EQ(info.saveNum, 1);
    EXPECT_EQ(d.GamesaveNum, 1);
    EXPECT_EQ(info.GameName, "剑之旅");
    EXPECT_EQ(info.MainType, "角色扮演");
    EXPECT_EQ(info.SecondType, "剑仙传奇");
    EXPECT_DOUBLE_EQ(info.GamePingFen, 2.5);
    EXPECT_EQ(info.GetJiangXiang, "银牌");
    EXPECT_EQ(info.Icon, "SuCai3/角色扮演");
    // Only lower bounds are set for money and fans; the exact figures are taken from the entry and
    // compared with the view below.
    EXPECT_GT(info.GetMoney, 6000);
    EXPECT_GT(info.GetFans, 15);

    EXPECT_TRUE(IsActive("Gamexinximianban"));
    EXPECT_EQ(Time::timeScale, 1);  // the game goes on behind the view
    EXPECT_EQ(TextOf("ZuoPinShow_GameName"), "剑之旅");
    EXPECT_EQ(TextOf("ZuoPinShow_Game_pingfne"), "2.5");
    EXPECT_EQ(TextOf("ZuoPinShow_MainTypeName"), "角色扮演");
    EXPECT_EQ(TextOf("ZuoPinShow_SecondTypeName"), "剑仙传奇");
    EXPECT_EQ(TextOf("ZuoPinShow_GetMoney"), CompactFigure(info.GetMoney));
    EXPECT_EQ(TextOf("ZuoPinShow_GetFans"), std::to_string(info.GetFans));
    EXPECT_EQ(TextOf("ZuoPinShow_SetMOney"), "差强人意");
    EXPECT_EQ(TextOf("ZuoPinShow_Game_pingtai"), "小企鹅");
    EXPECT_NE(TextOf("ZuoPinShow_Game_maichufenshu"), "0");
    EXPECT_EQ(TextOf("ZuoPinShow_Gongsi_xp"), "0");
    EXPECT_EQ(Find("ZuoPinShow_tupian")->GetComponent<Image>()->sprite, Resources::LoadSprite("SuCai3/角色扮演"));
    EXPECT_NE(TextOf("MsgText").find("游戏已上架，存储完毕"), std::string::npos);
    // The save already holds the title while the view is still open, so the archive does not
    // depend on the player closing it.
    EXPECT_NE(ReadSave().find("\"GameName\": \"剑之旅\""), std::string::npos);

    // Closing the view also ends the promotion stage: its panel is hidden and its button can no
    // longer be pressed.
    Press("ZuoPinShow.QuerenGuanbi");
    EXPECT_FALSE(IsActive("Gamexinximianban"));
    EXPECT_FALSE(IsActive("GameTuiGuang_a"));
    EXPECT_FALSE(Find("GameTuiGuang_button")->GetComponent<Button>()->interactable);
    // The card is free for the next title, and so is the start button.
    Frames(1);
    EXPECT_TRUE(IsActive("NoTitle"));
    EXPECT_TRUE(Find("GameStartButton")->GetComponent<Button>()->interactable);
}

TEST_F(EndOfSalesTest, TheFinishedTitlesFieldsAreResetForTheNextOne) {
    FinishTitle();
    // The fields get values other than their reset values first; otherwise the checks after the
    // sale could pass without any reset.
    Data().Dapei_Num = 3;
    Data().Meishu_dapei = Data().Juqing_dapei = Data().Jiqiao_dapei = Data().Yinyue_dapei = 2;
    Data().Dangqianxuanzhongdezhuyaoleixing = 2;
    Data().AYouXiPingFen = 2;
    Promote("toggles_zimeiti");
    Release(30);
    // A promotion bought at the last moment is dropped with the sale.
    Data().GameZengjiaXiaoLiang = 1.4;
    for (int guard = 0; Data().ShiFouZhengZaiFaShou && guard < 240; ++guard) Hour();
    const PlayerData& d = Data();
    EXPECT_TRUE(d.shifouweishoucituiguang);
    // The reset value is 1, not 0, and the 1.4 set during the sale must not carry over to the next
    // title.
    EXPECT_DOUBLE_EQ(d.GameZengjiaXiaoLiang, 1);
    // A braced list in a range-for needs elements of one type, so the double fields are checked
    // here and the int fields in the loop after it.
    for (double v : {d.HouXuMaiChuNum, d.HouXuZongMaiChuNum, d.HouXuZongMaiChujiaNum, d.Fans, d.MeishuPingfen,
                     d.JuqingPingfen, d.JiqiaoPingfen, d.YinyuePingfen, d.MainTypeLevelNow, d.DangQianZuoPinPingFen,
                     d.HuoDeMoney, d.LINSHI_GamePingFen, d.LINSHI_GetMoney})
        EXPECT_EQ(v, 0);
    for (int v : {d.CurrentTime, d.Dangqianxuanzhongdezhuyaoleixing, d.Dapei_Num, d.Meishu_dapei, d.Juqing_dapei,
                  d.Jiqiao_dapei, d.Yinyue_dapei, d.LinShiShouJia})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(d.LINSHI_GetFans, 0);
    EXPECT_EQ(d.Dapei_Text, "");
    // Both day counts go back to 1 rather than 0, and the bar checked next reads 1, which is full.
    EXPECT_EQ(d.GameShouMaiChiXuTianShu, 1);
    EXPECT_EQ(d.Gameshouwmaichuxutianshu_Max, 1);
    EXPECT_FLOAT_EQ(Find("GameShouMaiShengyutianshu/Fill")->GetComponent<Image>()->fillAmount, 1);
    auto* colour = NengLiColor::Instance();
    for (Text* t : {colour->MeishuText, colour->JuqingText, colour->JiqiaoText, colour->YinyueText})
        EXPECT_EQ(t->text, "1");
    // The day end's own copy that follows finds the panel empty; the award, picture and platform stay.
    EXPECT_EQ(d.LINSHI_GameName.value_or(""), "");
    // value_or("") accepts an optional that is unset as well as one that holds an empty text.
    EXPECT_EQ(d.LINSHI_MainType.value_or(""), "");
    EXPECT_EQ(d.LINSHI_Jiangxiang, "银牌");
    EXPECT_EQ(d.LINSHI_icon, "SuCai3/角色扮演");
    EXPECT_EQ(d.LINSHI_PingTai, "小企鹅");
    EXPECT_EQ(TextOf("Fenshu_Show"), "0");
    EXPECT_EQ(TextOf("FansShow"), "0");
    EXPECT_EQ(TextOf("GameNameShow"), "");
}

TEST_F(EndOfSalesTest, ARatingAboveTenIsShownInFullAndArchivedAsTen) {
    FinishTitle();
    // Set after FinishTitle() and before the sale, because the end of a sale puts this field back
    // to 0.
    Data().MainTypeLevelNow = 21.5;  // rating (21.5 + 3.5) / 2 = 12.5
    SellThrough();
    EXPECT_EQ(TextOf("ZuoPinShow_Game_pingfne"), "12.5");
    // The cap applies to the archive only, so the two numbers differ for the same title: 12.5 in
    // the view, 10 in the entry. at(0) throws if nothing was archived, where [0] would be
    // undefined.
    EXPECT_DOUBLE_EQ(Data().mInfoList.at(0).GamePingFen, 10);
}

TEST_F(EndOfSalesTest, ArchiveEntriesAreNumberedInOrder) {
    FinishTitle("第一作");
    SellThrough();
    // The first view has to be closed before the next title is started: that is what frees the
    // card and the start button.
    Press("ZuoPinShow.QuerenGuanbi");
    FinishTitle("第二作");
    SellThrough();
    const auto& list = Data().mInfoList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].saveNum, 1);
    EXPECT_EQ(list[0].GameName, "第一作");
    EXPECT_EQ(list[1].saveNum, 2);
    EXPECT_EQ(list[1].GameName, "第二作");
    EXPECT_EQ(Data().GamesaveNum, 2);
}

TEST_F(EndOfSalesTest, TheWorksPanelListsEachTitleOnceInAListThatScrolls) {
    Press("WorksOpenClose.OpenWorksPanelShow");
    Frames(1);
    EXPECT_TRUE(IsActive("NoWorks"));
    auto* scroll = Find("WorksList")->GetComponent<ScrollView>();
    // An empty list has nothing to scroll, which gives the starting point for the check with seven
    // rows.
    EXPECT_EQ(scroll->MaxScroll(), 0);
    Press("WorksOpenClose.CloseWorksPanelShow");
    // Entries are stored while the panel is closed, with money and fans growing by the title's
    // number, so a row filled from the wrong entry shows a wrong figure.
    for (int i = 1; i <= 7; ++i)
        StoreInformation(Data(), "作品" + std::to_string(i), "竞速", "滑雪", 8, 1000.0 * i, 10 * i, "银牌",
                         "SuCai3/竞速");
    // Opening twice shows that the rows are replaced: a panel that added to the old ones would
    // have 14 the second time.
    for (int open = 0; open < 2; ++open) {
        Press("WorksOpenClose.OpenWorksPanelShow");
        Frames(1);
        EXPECT_EQ(Rows(), 7);
        EXPECT_FALSE(IsActive("NoWorks"));
        Press("WorksOpenClose.CloseWorksPanelShow");
        EXPECT_FALSE(IsActive("WorksPanel"));
    }
    Press("WorksOpenClose.OpenWorksPanelShow");
    Frames(1);
    GameObject* first = Find("ButtonN")->children().front().get();
    EXPECT_EQ(first->Find("WorksNameBackground/WorksName")->GetComponent<Text>()->text, "作品1");
    EXPECT_EQ(first->Find("MoenyBackground/Money")->GetComponent<Text>()->text, "1000");
    EXPECT_EQ(first->Find("FansBackground/Fans")->GetComponent<Text>()->text, "10");
    EXPECT_EQ(first->FindChild("jiangxiang")->GetComponent<Text>()->text, "银牌");
    EXPECT_EQ(first->FindChild("icon")->GetComponent<Image>()->sprite, Resources::LoadSprite("SuCai3/竞速"));
    // One below the other; seven rows are more than the panel shows at once, so the list scrolls to the last.
    GameObject* last = Find("ButtonN")->children().back().get();
    // Rows are spaced by their height plus a gap of 12, and the seventh is six steps below the
    // first.
    EXPECT_EQ(last->rect.y, 6 * (first->rect.h + 12));
    ASSERT_GT(scroll->MaxScroll(), 0);
    scroll->ScrollTo(scroll->MaxScroll());
    // At the end of the scroll range the bottom edge of the last row meets that of the list, with
    // no empty space after it.
    EXPECT_EQ(WorldRect(last).y + last->rect.h, WorldRect(Find("WorksList")).y + Find("WorksList")->rect.h);
}

// A long game's archive: the panel makes rows only for the titles in view, fills them again as the list scrolls, and
// a row picked after scrolling is the title it shows.
TEST_F(EndOfSalesTest, ALongArchiveMakesOnlyTheRowsInView) {
    constexpr int kTitles = 10000;
    // The entries go straight into mInfoList, so the counter that numbers them is set by hand
    // afterwards to stay in step.
    for (int i = 1; i <= kTitles; ++i)
        Data().mInfoList.push_back(
            {i, "作品" + std::to_string(i), 7, "竞速", "滑雪", "SuCai3/竞速", 10.0 * i, "银牌", i});
    Data().GamesaveNum = kTitles;
    Press("WorksOpenClose.OpenWorksPanelShow");
    Frames(1);
    // The limit on live rows is the same at the top and after scrolling to the end, whatever the
    // number of titles.
    EXPECT_LE(Rows(), 8);
    EXPECT_FALSE(IsActive("NoWorks"));
    auto* scroll = Find("WorksList")->GetComponent<ScrollView>();
    // The height counts all titles, not just the rows made: each takes 72, a row of 60 and a gap
    // of 12, and the last has no gap after it, so 10000 * 72 - 12 = 719988.
    EXPECT_EQ(scroll->ContentHeight(), kTitles * 72 - 12);

    scroll->ScrollTo(scroll->MaxScroll());
    Frames(1);
    EXPECT_LE(Rows(), 8);
    GameObject* last = nullptr;
    // Rows are filled again during scrolling, so their order among the children need not be their
    // order on screen; the lowest one is found by its y.
    for (const auto& row : Find("ButtonN")->children())
        if (!row->isDestroyed() && (!last || row->rect.y > last->rect.y)) last = row.get();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Find("WorksNameBackground/WorksName")->GetComponent<Text>()->text, "作品10000");
    EXPECT_EQ(WorldRect(last).y + last->rect.h, WorldRect(Find("WorksList")).y + Find("WorksList")->rect.h);
    last->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(TextOf("TitleName"), "作品10000");
}

TEST_F(EndOfSalesTest, TheSummaryNamesThePlayersLevel) {
    const struct {
        int level;
        const char* title;
    } cases[] = {{1, "小萌新"}, {2, "有点进步"}, {3, "大佬潜质"}, {4, "牛批"}, {5, "牛批"}, {0, "牛批"}};
    // The order of the cases matters: 5 and 0 have no title of their own and expect the text left
    // by level 4 just before them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Data().Level = c.level;
        Data().Money_Num = 123456;
        Click("WorksButton");
        EXPECT_TRUE(IsActive("WorksPanel"));
        EXPECT_EQ(TextOf("dengjiName"), c.title);  // levels without a title keep the text shown before
        EXPECT_EQ(TextOf("huojiangcishu"), "0");
        // 123456 / 10000 = 12.3456, shown with one decimal.
        EXPECT_EQ(TextOf("leiji_money"), "12.3万");
        Press("WorksOpenClose.CloseWorksPanelShow");
    }
}

TEST_F(EndOfSalesTest, TheSummaryCountsTheTitlesTheListShows) {
    // A title on sale is not in the list yet: the summary counted it (titles whose development began).
    FinishTitle();
    // Makes the two counts differ: one title begun, none archived. A summary that read this field
    // would show 1 above an empty list.
    Data().zuopinNum = 1;
    Data().AYouXiPingFen = 2;
    Promote("toggles_zimeiti");
    Release(30);
    Click("WorksButton");
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(TextOf("zuopinshuliang"), "0");
    Press("WorksOpenClose.CloseWorksPanelShow");
    // The same title now finishes its sale, so the list and the summary must both go from 0 to 1.
    for (int guard = 0; Data().ShiFouZhengZaiFaShou && guard < 24 * 10; ++guard) Hour();
    Press("ZuoPinShow.QuerenGuanbi");
    Click("WorksButton");
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(TextOf("zuopinshuliang"), "1");
}

TEST_F(EndOfSalesTest, ThePlainNameListAddsAFullSetOnEveryCall) {
    // The debug option has to be on while the scene is loaded, so the scene already there is
    // replaced by a new one.
    SceneManager::Unload();
    GameOptions::Current().debugTools = true;
    LoadScene();
    // Switched off straight after loading, because the options are shared and would otherwise stay
    // changed for later tests.
    GameOptions::Current().debugTools = false;
    StoreInformation(Data(), "甲", "竞速", "滑雪", 8, 1000, 10, "银牌", "SuCai3/竞速");
    StoreInformation(Data(), "乙", "竞速", "滑雪", 8, 1000, 10, "银牌", "SuCai3/竞速");
    Press("WorksOpenClose.OpenWorksPanelShow");
    Press("WorksInformation.abc");
    Press("WorksInformation.abc");
    GameObject* root = Find("WorksNames/NameList/Root");
    // Two titles times two calls: the second call adds its set after the first and clears nothing.
    ASSERT_EQ(root->children().size(), 4u);
    // Index 2 is where the second set starts, so it shows the first title again.
    EXPECT_EQ(root->children()[2]->Find("WorksNameBackground/WorksName")->GetComponent<Text>()->text, "甲");
}
}  // namespace
