// Promotion: choosing and paying a channel, the worldwide campaign and its video, the countdown that ends the
// effect and offers the panel again, and the lines that show the choice in force and the self-media effect.
#include <gtest/gtest.h>

#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/sales/sales_forecast.h"
#include "game/sales/sales_tables.h"
#include "game/services/ad_script_mode.h"
#include "game/services/ads.h"
#include "game/services/local_ad_service.h"
#include "sales_fixture.h"

namespace {
class PromotionTest : public SalesTest {
protected:
    void SetUp() override {
        SalesTest::SetUp();
        Ads::callbacks().clear();
        Ads::canReward = false;
    }
    bool PromoteButtonUsable() { return Find("GameTuiGuang_button")->GetComponent<Button>()->interactable; }
    Color CostColour() { return Find("tuiguagnxuyaomoney")->GetComponent<Text>()->color; }
};

TEST_F(PromotionTest, EachChannelChargesItsPriceAndAddsItsEffect) {
    const struct {
        const char* card;
        int64_t fans;
        double money, paid, multiplier;
    } cases[] = {
        {"toggles_guagngao", 0, 100000, 20000, 1.2},
        {"toggles_zhubo", 0, 100000, 50000, 1.4},
        {"toggles_zimeiti", 0, 100000, 1000, 1.1},
        {"toggles_zimeiti", 1001, 100000, 1000, 1.2},
        {"toggles_zimeiti", 300001, 100000, 1000, 1.8},
        // Self-media needs no cash: it may take the money below zero.
        {"toggles_zimeiti", 0, 300, 1000, 1.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " with " + std::to_string(c.fans) + " fans");
        SceneManager::Unload();
        NewGame();
        Data().Money = c.money;
        Data().Fans_Num = c.fans;
        FinishTitle();
        EXPECT_EQ(Time::timeScale, 0);
        EXPECT_FALSE(IsActive("TuiGuangPanel/Close"));  // a new title must be promoted
        Promote(c.card);
        EXPECT_DOUBLE_EQ(Data().Money, c.money - c.paid);
        EXPECT_DOUBLE_EQ(Data().GameZengjiaXiaoLiang, c.multiplier);
        EXPECT_EQ(Data().TuiGuangShengYuDay, 5);
        EXPECT_FALSE(Data().shifouweishoucituiguang);
        EXPECT_FALSE(Data().Money_YesNo);
        EXPECT_FALSE(IsActive("TuiGuangPanel"));
        EXPECT_TRUE(IsActive("MoneyShezhi_panel"));
    }
}

TEST_F(PromotionTest, AChannelTheCashCannotPayShowsRedAndCannotBeConfirmed) {
    Data().Money = 15000;
    FinishTitle();
    Click("toggles_guagngao");
    Frames(1);
    EXPECT_EQ(TextOf("tuiguagnxuyaomoney"), "20000");
    EXPECT_EQ(CostColour(), ui::palette::Shortfall);
    EXPECT_EQ(Find("toggles_guagngao/PriceChip/Price")->GetComponent<Text>()->color, ui::palette::Shortfall);
    Press("GameTuiGuang.WanchengButton");
    EXPECT_DOUBLE_EQ(Data().Money, 15000);
    EXPECT_TRUE(IsActive("TuiGuangPanel"));
    EXPECT_EQ(Time::timeScale, 0);
    // Self-media can always be bought; its effect text follows the fans.
    Click("toggles_zimeiti");
    EXPECT_EQ(TextOf("toggles_zimeiti/Effect"), "销量增加10%");
    Press("GameTuiGuang.WanchengButton");
    EXPECT_DOUBLE_EQ(Data().Money, 14000);
    EXPECT_TRUE(IsActive("MoneyShezhi_panel"));
}

TEST_F(PromotionTest, TheCostLineAlwaysShowsTheChoiceInForce) {
    FinishTitle();
    const int selfMedia = GameTuiGuang::Instance()->Guanggao_Zimeiti;  // the price the settings give
    const double start = Data().Money;
    EXPECT_EQ(TextOf("tuiguagnxuyaomoney"), "0");
    EXPECT_EQ(TextOf("ChoiceText"), "选一张卡片");
    Click("toggles_guagngao");
    EXPECT_EQ(TextOf("tuiguagnxuyaomoney"), "20000");
    EXPECT_EQ(TextOf("ChoiceText"), "投放广告：销量+20%");
    // Self-media takes over from the other card: its price is what the confirmation charges (it once read 0).
    Click("toggles_zimeiti");
    EXPECT_FALSE(Find("toggles_guagngao")->GetComponent<Toggle>()->isOn());
    EXPECT_EQ(TextOf("tuiguagnxuyaomoney"), std::to_string(selfMedia));
    EXPECT_EQ(CostColour(), ui::palette::Ink);
    EXPECT_EQ(TextOf("ChoiceText"), "自媒体：销量增加10%");
    // A click on the chosen card keeps it chosen.
    Click("toggles_zimeiti");
    EXPECT_TRUE(Find("toggles_zimeiti")->GetComponent<Toggle>()->isOn());
    EXPECT_EQ(TextOf("tuiguagnxuyaomoney"), std::to_string(selfMedia));
    Press("GameTuiGuang.WanchengButton");
    EXPECT_DOUBLE_EQ(Data().Money, start - selfMedia);
}

TEST_F(PromotionTest, SwitchingACardOffKeepsItsChannelChosenAndShown) {
    FinishTitle();
    Click("toggles_guagngao");
    Find("toggles_guagngao")->GetComponent<Toggle>()->SetIsOn(false);  // as the runner's "toggle ... off"
    EXPECT_EQ(TextOf("tuiguagnxuyaomoney"), "20000");
    EXPECT_EQ(CostColour(), ui::palette::Ink);
    Press("GameTuiGuang.WanchengButton");
    EXPECT_DOUBLE_EQ(Data().Money, 80000);
    EXPECT_DOUBLE_EQ(Data().GameZengjiaXiaoLiang, 1.2);
}

TEST_F(PromotionTest, APanelReopenedAfterACancelledShortfallStartsWithNothingChosen) {
    FinishTitle();
    Promote("toggles_zimeiti");
    Release(30);
    Data().Money = 1000;
    Data().TuiGuangShengYuDay = 0;
    ToDayEnd();  // the countdown has run out: the promote button offers the panel again
    Click("GameTuiGuang_button");
    Click("toggles_zhubo");
    EXPECT_EQ(CostColour(), ui::palette::Shortfall);
    Click("TuiGuangPanel/Close");
    Click("GameTuiGuang_button");
    EXPECT_EQ(TextOf("tuiguagnxuyaomoney"), "0");
    EXPECT_EQ(CostColour(), ui::palette::Ink);  // it was still red
}

TEST_F(PromotionTest, ConfirmingWithoutAChoiceDoesNothing) {
    FinishTitle();
    Press("GameTuiGuang.WanchengButton");
    EXPECT_TRUE(IsActive("TuiGuangPanel"));
    EXPECT_DOUBLE_EQ(Data().Money, 100000);
    EXPECT_EQ(Time::timeScale, 0);
}

TEST_F(PromotionTest, TheWorldwideCampaignNeedsAVideo) {
    const struct {
        const char* what;
        AdScriptMode mode;
        bool charged;
        double multiplier;
    } cases[] = {
        {"watched to the end", AdScriptMode::Complete, true, 2.6},
        {"closed early: paid, no boost", AdScriptMode::Skip, true, 1},
        {"no video: nothing charged, the panel stays", AdScriptMode::None, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneManager::Unload();
        NewGame();
        SetAdScriptMode(c.mode);
        Frames(2);  // the video loads (or fails to)
        Data().Money = 200000;
        FinishTitle();
        Promote("toggles_quanqiu");
        Frames(3);  // the video plays and its reward arrives on a later frame
        EXPECT_DOUBLE_EQ(Data().Money, c.charged ? 50000 : 200000);
        EXPECT_DOUBLE_EQ(Data().GameZengjiaXiaoLiang, c.multiplier);
        EXPECT_EQ(IsActive("TuiGuangPanel"), !c.charged);
        EXPECT_EQ(IsActive("MoneyShezhi_panel"), c.charged);
        if (!c.charged) {
            // The player is told and may choose another channel.
            EXPECT_TRUE(IsActive("AdNotReadyNotice"));
            EXPECT_TRUE(Data().shifouweishoucituiguang);
            Promote("toggles_zhubo");
            EXPECT_DOUBLE_EQ(Data().Money, 150000);
            EXPECT_TRUE(IsActive("MoneyShezhi_panel"));
        }
    }
}

// The player watches the video over the panels: after it the price panel waits, and once the price is set
// the game runs again. A campaign bought during the sale lets the game run as soon as its video is closed.
TEST_F(PromotionTest, TheGameRunsAgainAfterAWorldwideVideo) {
    SetAdScriptMode(AdScriptMode::Interactive);
    const float load = Find("LocalAdService")->GetComponent<LocalAdService>()->loadSeconds;
    const float video = Find("LocalAdService")->GetComponent<LocalAdService>()->videoSeconds;
    Seconds(load + 0.5f);
    Data().Money = 400000;
    FinishTitle();
    Promote("toggles_quanqiu");
    EXPECT_TRUE(IsActive("AdVideo"));
    Seconds(video + 0.5f);
    Click("AdVideoClose");
    Frames(2);
    EXPECT_DOUBLE_EQ(Data().GameZengjiaXiaoLiang, 2.6);
    EXPECT_TRUE(IsActive("MoneyShezhi_panel"));
    EXPECT_EQ(Time::timeScale, 0);
    Release(30);
    EXPECT_EQ(Time::timeScale, 1);

    for (int day = 0; day < 7; ++day) ToDayEnd();
    ASSERT_TRUE(Find("GameTuiGuang_button")->GetComponent<Button>()->interactable);
    Seconds(load + 0.5f);
    Click("GameTuiGuang_button");
    Promote("toggles_quanqiu");
    Seconds(video + 0.5f);
    Click("AdVideoClose");
    Frames(2);
    EXPECT_DOUBLE_EQ(Data().GameZengjiaXiaoLiang, 2.6);
    EXPECT_EQ(Time::timeScale, 1);
    const long long ticks = Global().tickCount;
    Seconds(5);
    EXPECT_GT(Global().tickCount, ticks);
}

TEST_F(PromotionTest, TheReleaseCountdownEndsTheEffectAtTheSeventhDayEnd) {
    FinishTitle();
    Data().AYouXiPingFen = 8;  // 18 sales days
    Promote("toggles_zhubo");
    Release(30);
    EXPECT_DOUBLE_EQ(Data().MaiChuNum, 1.1 * 2.5 * 0.5 * 50000 * 1.4 / 400);
    for (int day = 1; day <= 6; ++day) {
        SCOPED_TRACE(day);
        ToDayEnd();
        EXPECT_EQ(Data().TuiGuangShengYuDay, 6 - day);
        EXPECT_EQ(TextOf("Tuiguagn_Text"), std::to_string(6 - day));
        EXPECT_DOUBLE_EQ(Data().GameZengjiaXiaoLiang, 1.4);
        EXPECT_FALSE(PromoteButtonUsable());
    }
    // The seventh sets the multiplier back before its sales step.
    while (Data().DateTime_Ri != 23) Hour();
    const double before = Data().HouXuZongMaiChuNum;
    const double heat = Data().GameReDu;
    Hour();
    EXPECT_DOUBLE_EQ(Data().GameZengjiaXiaoLiang, 1);
    EXPECT_NEAR(Data().HouXuZongMaiChuNum - before, Data().MaiChuNum * heat * 1.1 / 20, 1e-9);
    EXPECT_TRUE(PromoteButtonUsable());

    // A promotion during the sale may be left, or bought: its effect holds for six more day ends.
    Click("GameTuiGuang_button");
    EXPECT_TRUE(IsActive("TuiGuangPanel/Close"));
    Click("toggles_zimeiti");
    Click("TuiGuangPanel/Close");
    EXPECT_FALSE(IsActive("TuiGuangPanel"));
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_DOUBLE_EQ(Data().GameZengjiaXiaoLiang, 1);
    // What was chosen before leaving is not bought by confirming an empty choice.
    Click("GameTuiGuang_button");
    Press("GameTuiGuang.WanchengButton");
    EXPECT_TRUE(IsActive("TuiGuangPanel"));
    Promote("toggles_guagngao");
    EXPECT_FALSE(IsActive("MoneyShezhi_panel"));
    EXPECT_DOUBLE_EQ(Data().GameZengjiaXiaoLiang, 1.2);
    EXPECT_EQ(TextOf("Tuiguagn_Text"), "5");
    EXPECT_FALSE(PromoteButtonUsable());
    for (int day = 1; day <= 5; ++day) ToDayEnd();
    EXPECT_DOUBLE_EQ(Data().GameZengjiaXiaoLiang, 1.2);
    ToDayEnd();
    EXPECT_DOUBLE_EQ(Data().GameZengjiaXiaoLiang, 1);
}

TEST_F(PromotionTest, TheSelfMediaCardShowsTheEffectItWouldHaveForTheFansOfNow) {
    SceneManager::Unload();
    PlayerData saved("Dovatin");
    saved.Fans_Num = 5000;
    WriteSave(WriteSaveText(saved));
    LoadScene();
    // At 5000 fans the card said "销量+10%" (bands of a label of its own) while the effect is 0.2.
    EXPECT_EQ(TextOf("toggles_zimeiti/Effect"), "销量增加20%");
    Data().Fans_Num = 20000;  // more fans by the time the panel opens
    FinishTitle();
    EXPECT_EQ(TextOf("toggles_zimeiti/Effect"), "销量增加40%");
    Promote("toggles_zimeiti");
    EXPECT_DOUBLE_EQ(Data().GameZengjiaXiaoLiang, 1.4);
}
}  // namespace

namespace {
// The hints a newcomer can follow: each card says what it would add to the title in hand against its price, the
// one that pays off best is marked, and the price panel then starts at the price that nets the most, with each
// band's estimate and the best band marked.
TEST_F(PromotionTest, TheCardsAndThePricePanelSayWhatPaysOff) {
    Data().Money = 100000;
    FinishTitle();
    const SalesForecaster forecast(Data());
    const auto shown = [&](const char* card) { return IsActive(std::string(card) + "/Recommended"); };
    EXPECT_TRUE(shown("toggles_zimeiti"));
    EXPECT_FALSE(shown("toggles_guagngao") || shown("toggles_zhubo") || shown("toggles_quanqiu"));
    const double added = forecast.At(forecast.BestPrice(1.1), 1.1).net - forecast.At(forecast.BestPrice(1), 1).net;
    EXPECT_EQ(TextOf("toggles_zimeiti/Estimate"), "预计多赚 " + CompactFigure(added) + " 元");
    EXPECT_GT(added, 1000);
    EXPECT_EQ(Find("toggles_guagngao/Estimate")->GetComponent<Text>()->color, ui::palette::Shortfall);

    Promote("toggles_zimeiti");
    const int best = SalesForecaster(Data()).BestPrice(Data().GameZengjiaXiaoLiang);
    EXPECT_EQ(Find("TuoDongTiao")->GetComponent<Slider>()->value(), best);
    EXPECT_EQ(TextOf("MoneyShow"), std::to_string(best));
    int marked = 0;
    for (int band = 0; band < 5; ++band) {
        const std::string chip = "MoneyShezhi_panel/Panel/Band_" + std::to_string(band);
        const double net = SalesForecaster(Data()).At(*PriceBandTop(band), Data().GameZengjiaXiaoLiang).net;
        EXPECT_EQ(TextOf(chip + "/Estimate"), "约 " + CompactFigure(net) + " 元");
        if (IsActive("MoneyShezhi_panel/Panel/BandBest_" + std::to_string(band))) {
            ++marked;
            EXPECT_EQ(PriceBandTop(band), best);
        }
    }
    EXPECT_EQ(marked, 1);
    // The read-out follows the slider.
    Find("TuoDongTiao")->GetComponent<Slider>()->SetValue(26);
    EXPECT_NE(TextOf("MoneyShezhi_panel/Panel/Estimate")
                  .find(CompactFigure(SalesForecaster(Data()).At(26, Data().GameZengjiaXiaoLiang).net)),
              std::string::npos);
}
}  // namespace
