// The household's panels in English: the shop with the purchase dialog of every article, and the partner's
// choice and break-up, show no Chinese and no key in place of a text.
#include <gtest/gtest.h>

#include <string>

#include "game/core/player_data.h"
#include "game/household/shop_articles.h"
#include "shop_fixture.h"
#include "support/in_english.h"

namespace {
class HouseholdInEnglishTest : public InEnglishOf<ShopFixture> {};

TEST_F(HouseholdInEnglishTest, TheShopAndEveryArticleReadEnglish) {
    for (const ShopArticle& a : ShopArticles()) {
        SCOPED_TRACE(a.select);
        Choose(a.select);
        ExpectEnglish("Panels/ShopWindow");
        ExpectEnglish("Panels/PurchaseWindow");
        Press("ShiWuTili.HideDialog");
        CloseShop();
    }
    // The prices in a unit read in the language's unit.
    Choose("bijibendiannao");
    EXPECT_EQ(TextOf("shipin_name"), "Laptop");
    EXPECT_EQ(TextOf("shipin_money"), "250K");
    EXPECT_EQ(TextOf("guagngao_money"), "125K");
}

TEST_F(HouseholdInEnglishTest, ThePartnerChoiceAndBreakUpReadEnglish) {
    Press("QingLvOpenClose.openQinglvpanel");  // the conditions unmet
    ExpectEnglish("Panels/PartnerWindow");
    Press("QingLvOpenClose.CloseQinglvPanel");

    Data().GongSi = true;
    Data().Money = 6000000;
    Data().PlayerJiQiao = 5;
    Press("QingLvOpenClose.openQinglvpanel");
    ExpectEnglish("Panels/PartnerWindow");
    EXPECT_EQ(TextOf("youmeiyoujiqiao"), "Skill at level 5 (now 5)");
    Press("QingLvOpenClose.OpenQinglv_shezhiName_nvpengyou");
    Find("QingLv_Name")->GetComponent<InputField>()->SetText("Mei");
    Press("QingLvOpenClose.Qinglvname");
    Press("Fenshou.fenshou");
    ExpectEnglish("Panels/PartnerBreakUp");
}
}  // namespace
