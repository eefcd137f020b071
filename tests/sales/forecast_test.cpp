// The forecast of the price and promotion panels runs the model's own steps: what it says a sale earns is what
// the sale then earns, to the yuan, at launch and for a title already on sale.
#include <gtest/gtest.h>

#include "game/core/text_format.h"
#include "game/sales/sales_forecast.h"
#include "sales/sales_fixture.h"

namespace {
class ForecastTest : public SalesTest {};

TEST_F(ForecastTest, WhatTheForecastSaysASaleEarnsItEarns) {
    const struct {
        int price;
        const char* card;
        int fans;
        bool television, company;
    } cases[] = {{30, "toggles_zimeiti", 0, false, false},
                 {99, "toggles_guagngao", 2000, true, false},
                 {133, "toggles_zhubo", 400000, false, true},
                 {0, "toggles_zimeiti", 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        NewGame();
        Data().Money = 1e6;
        Data().Fans_Num = c.fans;
        Data().dianshiji_YesNo = c.television;
        Data().GongSi = c.company;
        FinishTitle();
        Promote(c.card);
        const double moneyBefore = Data().Money;
        const int64_t fansBefore = Data().Fans_Num;
        const SaleForecast f = SalesForecaster(Data()).At(c.price, Data().GameZengjiaXiaoLiang);
        Release(static_cast<float>(c.price));
        for (int i = 0; i < 24 * 40 && Data().ShiFouZhengZaiFaShou; ++i) Hour();
        ASSERT_FALSE(Data().ShiFouZhengZaiFaShou);
        ASSERT_LT(Data().DateTime, 30);  // no month's charge inside the sale
        EXPECT_DOUBLE_EQ(Data().Money - moneyBefore, f.net);
        EXPECT_DOUBLE_EQ(static_cast<double>(Data().Fans_Num - fansBefore), f.fans);
        EXPECT_EQ(TextOf("ZuoPinShow_Game_maichufenshu"), CompactFigure(f.copies));
        EXPECT_EQ(f.revenue > f.net, c.price > 0);
        Press("ZuoPinShow.QuerenGuanbi");
    }
}
}  // namespace

namespace {
// A promotion bought during the sale: the forecast runs the rest of the sale from this hour.
TEST_F(ForecastTest, ForATitleOnSaleItForecastsTheRestOfTheSale) {
    Data().Money = 1e6;
    FinishTitle();
    Promote("toggles_zimeiti");
    Release(99);
    while (!Find("GameTuiGuang_button")->GetComponent<Button>()->interactable) Hour();
    ASSERT_TRUE(Data().ShiFouZhengZaiFaShou);
    Hour();  // the hour after the countdown ran out: the multiplier is back to 1
    const double moneyBefore = Data().Money;
    const SaleForecast plain = SalesForecaster(Data()).At(0, 1);
    const SaleForecast promoted = SalesForecaster(Data()).At(0, 1.2);
    EXPECT_GT(promoted.net, plain.net);
    Click("GameTuiGuang_button");
    Promote("toggles_guagngao");
    while (Data().ShiFouZhengZaiFaShou) Hour();
    EXPECT_DOUBLE_EQ(Data().Money - moneyBefore, promoted.net - 20000);
}
}  // namespace
