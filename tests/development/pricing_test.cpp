// The price panel: its read-out follows the slider and lights the price's band, and the band chips are buttons
// that set the price to the top of their band.
#include <gtest/gtest.h>

#include <string>

#include "sales/sales_fixture.h"

namespace {
class PricingTest : public SalesTest {
protected:
    void OpenPricePanel() {
        FinishTitle();
        Promote("toggles_zimeiti");
        ASSERT_TRUE(IsActive("MoneyShezhi_panel"));
    }
    float Price() { return Find("TuoDongTiao")->GetComponent<Slider>()->value(); }
    int LitBand() {
        int lit = -1;
        for (int i = 0; i < 5; ++i)
            if (IsActive("Band_" + std::to_string(i) + "/JiaGeDuan")) lit = i;
        return lit;
    }
};

TEST_F(PricingTest, TheReadOutShowsThePriceAndLightsItsBand) {
    OpenPricePanel();  // at the forecast's best price, which the promotion test checks
    Find("TuoDongTiao")->GetComponent<Slider>()->SetValue(30);
    EXPECT_EQ(TextOf("MoneyShow"), "30");
    EXPECT_EQ(LitBand(), 1);
    EXPECT_EQ(TextOf("JiaGeDuanText"), "价位 27–69 元");
    Find("TuoDongTiao")->GetComponent<Slider>()->SetValue(100);
    EXPECT_EQ(TextOf("MoneyShow"), "100");
    EXPECT_EQ(LitBand(), 3);
}

TEST_F(PricingTest, EachBandChipSetsThePriceToTheTopOfItsBand) {
    // They looked like buttons and did nothing.
    OpenPricePanel();
    const int tops[] = {26, 69, 99, 113, 133};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Find("Band_" + std::to_string(i))->GetComponent<Button>());
        Click("Band_" + std::to_string(i));
        EXPECT_EQ(Price(), tops[i]);
        EXPECT_EQ(TextOf("MoneyShow"), std::to_string(tops[i]));
        EXPECT_EQ(LitBand(), i);
    }
    Click("Band_2");
    Press("JinDuTiaoPanel.jiageshezhiWancheng");
    EXPECT_EQ(Data().LinShiShouJia, 99);
}
}  // namespace
