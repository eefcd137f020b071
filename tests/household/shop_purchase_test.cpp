// Buying in the shop: the dialog's texts, the effect of every article, caps, prices and the half-price video.
#include <gtest/gtest.h>

#include "engine/resources.h"
#include "game/core/save_format.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/household/shop.h"
#include "shop_fixture.h"

namespace {
// Buys through the shop's own handlers and checks cash, stamina, owned flags, room pictures and
// the dialog. Choosing an article stores its number in dangqianxuanzhongwupin and fills the
// dialog; the full-price handler then charges and applies it at once, while the video handler
// charges half and delivers on a later frame. Cash, flags and stamina live on between rounds of a
// loop, so a round either sets what it needs or starts a fresh game. Where nothing may change, the
// whole save text is compared before and after.
bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// One article as the dialog shows it. The prices are the texts on screen, not amounts, because
// some are written out in full and others shortened with 万.
struct DialogCase {
    const char* select;
    // The value the choice leaves in dangqianxuanzhongwupin.
    int number;
    const char* name;
    const char* description;
    const char* full;
    const char* half;
    const char* picture;
};
// The two desktops share texts, prices and picture, so only their numbers, 5 and 10, tell them
// apart.
const DialogCase kDialogs[] = {
    {"naicha_a", 1, "啵啵奶茶", "体力增加10点", "1000", "500", "SuCai2/2022-10-02 193028"},
    {"niuroumian_a", 2, "牛肉面", "体力增加20点", "2000", "1000", "SuCai2/2022-10-02 193122"},
    {"haixianmian_a", 3, "海鲜面", "体力增加30点", "3000", "1500", "SuCai2/2022-10-02 193038"},
    {"bijibendiannao", 4, "笔记本电脑", "小量增加游戏评分", "25万", "12.5万", "SuCai 1/bijibendiannao"},
    {"xianshiqi", 5, "风神电脑", "大量增加游戏评分", "50万", "25万", "SuCai 1/xianshiqi"},
    {"xianshiqi2", 10, "风神电脑", "大量增加游戏评分", "50万", "25万", "SuCai 1/xianshiqi"},
    {"dianshi", 6, "电视机", "推广热度增加15%", "15万", "7.5万", "SuCai 1/dianshiji"},
    {"naozhong", 7, "闹钟", "体力上限增加到300", "500000", "25万", "SuCai 1/naozhong"},
    {"penzai", 8, "小绿树", "每天自动回复10点体力", "300000", "15万", "SuCai 1/penzai1"},
};

class ShopPurchaseTest : public ShopFixture {
protected:
    // Needs a loaded scene, which the fixture's SetUp provides.
    ShiWuTili& Shop() { return *ShiWuTili::Instance(); }
    bool DialogOpen() { return IsActive(kDialog) && IsActive(kDialogBackdrop); }
};

TEST_F(ShopPurchaseTest, ChoosingAnArticleOpensTheDialogWithItsTexts) {
    for (const auto& c : kDialogs) {
        Choose(c.select);
        EXPECT_EQ(Data().dangqianxuanzhongwupin, c.number) << c.select;
        EXPECT_TRUE(DialogOpen()) << c.select;
        EXPECT_EQ(TextOf("shipin_name"), c.name);
        EXPECT_EQ(TextOf("shipin_shuoming"), c.description);
        EXPECT_EQ(TextOf("shipin_money"), c.full);
        EXPECT_EQ(TextOf("guagngao_money"), c.half);
        EXPECT_EQ(Shop().shipin_tubiao->sprite, Resources::LoadSprite(c.picture)) << c.select;
        // A picture that failed to load on both sides would otherwise pass as equal.
        EXPECT_NE(Shop().shipin_tubiao->sprite, nullptr) << c.select;
        // The dialog and then the shop are closed, so that the next article is chosen from the
        // start as a player would.
        Press("ShiWuTili.HideDialog");
        EXPECT_FALSE(DialogOpen());
        CloseShop();
    }
}

TEST_F(ShopPurchaseTest, TheDwellingShowsItsOwnPricesAndChangesNothing) {
    // The plant is opened first to leave its texts in the dialog; the dwelling then has to replace
    // every one of them, the half price included.
    Choose("penzai");
    Press("ShiWuTili.HideDialog");
    CloseShop();
    // Comparing the full save text catches a change in any saved field, not just in cash.
    const std::string before = WriteSaveText(Data());
    Choose("fangwu");
    EXPECT_EQ(TextOf("shipin_name"), "普通独居屋");
    EXPECT_EQ(TextOf("shipin_shuoming"), "每月扣除房租6000元");
    EXPECT_EQ(TextOf("shipin_money"), "6000");
    EXPECT_EQ(TextOf("guagngao_money"), "3000");  // it kept the plant's "15万"
    // Both ways of buying are tried, and the frames below give a video's reward time to arrive if
    // one had been started.
    Press("ShiWuTili.querenanniu");
    Press("ShiWuTili.guanggao_querenanniu");
    Frames(3);
    Data().dangqianxuanzhongwupin = 8;  // the only field the selection itself changed
    EXPECT_EQ(WriteSaveText(Data()), before);
    EXPECT_TRUE(DialogOpen());
}

TEST_F(ShopPurchaseTest, PriceTextsTurnRedWhenTheCashFallsShort) {
    const Color red = ui::palette::Shortfall, white = Colors::White;
    // A price turns red when the cash is below it, and each price is judged separately: 600 is
    // short of the tea's 1000 but covers its 500. Exactly 1000 or 500 is enough and stays white.
    const struct {
        const char* select;
        double money;
        Color full, half;
    } cases[] = {
        {"naicha_a", 600, red, white},    {"naicha_a", 1000, white, white},       {"naicha_a", 499, red, red},
        {"naicha_a", 500, red, white},    {"bijibendiannao", 125000, red, white}, {"naozhong", 249999, red, red},
        {"penzai", 300000, white, white}, {"fangwu", 5999, red, white},  // the dwelling's half price of 3000 colours
                                                                         // its text too
    };
    for (const auto& c : cases) {
        // The cash is set before the article is chosen, as the colours are decided when the dialog
        // is filled.
        Data().Money = c.money;
        Choose(c.select);
        EXPECT_TRUE(SameColor(Shop().shipin_money->color, c.full)) << c.select << " " << c.money;
        EXPECT_TRUE(SameColor(Shop().guagngao_money->color, c.half)) << c.select << " " << c.money;
        Press("ShiWuTili.HideDialog");
        CloseShop();
    }
}

TEST_F(ShopPurchaseTest, FoodRestoresStaminaUpToTheCapOfTheMoment) {
    // Food adds 10, 20 or 30 but stops at the maximum: 95 + 20 gives 100, and with the clock 290 +
    // 30 gives 300. The last row shows that food eaten at full stamina is still charged.
    const struct {
        const char* select;
        int stamina;
        bool clock;
        int expected;
        double price;
    } cases[] = {
        {"naicha_a", 50, false, 60, 1000},      {"niuroumian_a", 95, false, 100, 2000},
        {"haixianmian_a", 20, false, 50, 3000}, {"haixianmian_a", 290, true, 300, 3000},
        {"niuroumian_a", 150, true, 170, 2000}, {"naicha_a", 100, false, 100, 1000},
    };
    for (const auto& c : cases) {
        Data().Money = 10000;
        Data().PlayerTiLi_Current = c.stamina;
        Data().naozhong_YesNo = c.clock;
        // The maximum goes with the clock's flag, so both are set together to make the state a
        // real purchase would leave.
        Data().PlayerTiLi_Max = c.clock ? 300 : 100;
        BuyFull(c.select);
        EXPECT_EQ(Data().PlayerTiLi_Current, c.expected) << c.select << " " << c.stamina;
        EXPECT_EQ(Data().Money, 10000 - c.price);
        EXPECT_EQ(TextOf("TiliNum"), std::to_string(c.expected) + "%");
        EXPECT_EQ(Global().MoneyText->text, CompactFigure(Data().Money));  // the top bar is redrawn
        EXPECT_FALSE(DialogOpen());
        CloseShop();
    }
}

TEST_F(ShopPurchaseTest, TheAlarmClockRaisesStaminaAndItsMaximumTo300AtOnce) {
    Data().Money = 600000;
    Data().PlayerTiLi_Current = 40;
    BuyFull("naozhong");
    // Stamina is filled to the new maximum, from 40 straight to 300, rather than raised by the
    // difference.
    EXPECT_EQ(Data().PlayerTiLi_Current, 300);
    EXPECT_EQ(Data().PlayerTiLi_Max, 300);
    EXPECT_TRUE(Data().naozhong_YesNo);
    EXPECT_EQ(Data().Money, 100000);
    EXPECT_TRUE(IsActive("naozhong_image"));
    EXPECT_TRUE(IsActive("shizhong_zudang"));
    EXPECT_FALSE(DialogOpen());
}

TEST_F(ShopPurchaseTest, FurnitureIsShownInTheRoomAndCoveredInTheShop) {
    const struct {
        const char* select;
        // A pointer to member lets each row name the field that its purchase must set.
        bool PlayerData::*flag;
        const char* picture;
        const char* cover;
    } cases[] = {
        {"dianshi", &PlayerData::dianshiji_YesNo, "dianshiji_image", "jiadian_zudang"},
        {"penzai", &PlayerData::penzai_YesNo, "penzai_image", "zhuangshi_zudang"},
        {"naozhong", &PlayerData::naozhong_YesNo, "naozhong_image", "shizhong_zudang"},
    };
    for (const auto& c : cases) {
        // The rounds share one game, so this also shows that buying the earlier articles did not
        // reveal this one's picture.
        EXPECT_FALSE(IsActive(c.picture)) << c.select;
        Data().Money = 1000000;
        BuyFull(c.select);
        EXPECT_TRUE(Data().*c.flag) << c.select;
        EXPECT_TRUE(IsActive(c.picture)) << c.select;
        EXPECT_TRUE(IsActive(c.cover)) << c.select;
        EXPECT_FALSE(DialogOpen());
        CloseShop();
    }
}

// The computers: the last one bought decides the flags; the second desktop keeps the first desktop's flag.
TEST_F(ShopPurchaseTest, ComputersReplaceEachOther) {
    struct Flags {
        bool laptop, desktop, desktop2;
    };
    // Purchases are made in the order listed. Covers go further than flags: a desktop covers the
    // laptop too, even when the laptop was never bought.
    const struct {
        const char* name;
        std::vector<const char*> buys;
        Flags flags;
        const char* shown;
        std::vector<const char*> covers;
    } cases[] = {
        {"laptop", {"bijibendiannao"}, {true, false, false}, "bijibendiannao_image", {"bijibendiannao_zudang"}},
        {"desktop after laptop",
         {"bijibendiannao", "xianshiqi"},
         {false, true, false},
         "xianshiqidiannao_image",
         {"bijibendiannao_zudang", "xianshiqidiannao_zudang"}},
        {"second desktop",
         {"xianshiqi", "xianshiqi2"},
         {false, true, true},
         "xianshiqidiannao_image",
         {"bijibendiannao_zudang", "xianshiqidiannao_zudang", "xianshiqidiannao_zudang2"}},
        {"second desktop alone",
         {"xianshiqi2"},
         {false, true, true},
         "xianshiqidiannao_image",
         {"bijibendiannao_zudang", "xianshiqidiannao_zudang", "xianshiqidiannao_zudang2"}},
    };
    for (const auto& c : cases) {
        // Flags and covers outlast a purchase, so each row needs a game of its own.
        FreshGame();
        for (const char* buy : c.buys) {
            // Refilled before every purchase, so that a second article is never refused for lack
            // of cash.
            Data().Money = 1000000;
            BuyFull(buy);
            CloseShop();
        }
        const PlayerData& d = Data();
        EXPECT_EQ(d.bijibendiannao_YesNo, c.flags.laptop) << c.name;
        EXPECT_EQ(d.xianshiqidiannao_YesNo, c.flags.desktop) << c.name;
        EXPECT_EQ(d.xianshiqidiannao_YesNo2, c.flags.desktop2) << c.name;
        // All three pictures are checked, so exactly one computer may stand in the room. The third
        // name is expected in no row and must stay hidden.
        for (const char* picture : {"bijibendiannao_image", "xianshiqidiannao_image", "taishijidiannao_image"})
            EXPECT_EQ(IsActive(picture), std::string(picture) == c.shown) << c.name << " " << picture;
        OpenShop();
        // activeSelf asks for the cover's own state. The shop opens on the food tab, so a cover
        // lying on another tab could be switched on and still not be visible.
        for (const char* cover : c.covers) EXPECT_TRUE(Find(cover)->activeSelf()) << c.name << " " << cover;
        CloseShop();
    }
}

TEST_F(ShopPurchaseTest, TooLittleCashBuysNothingAndKeepsTheDialogOpen) {
    const struct {
        const char* select;
        double money;
    } cases[] = {
        {"naicha_a", 999}, {"bijibendiannao", 249999}, {"xianshiqi", 0}, {"naozhong", 499999}, {"penzai", -10},
    };
    for (const auto& c : cases) {
        // Also clears away the dialog that the row before left open.
        FreshGame();
        Data().Money = c.money;
        // Below the maximum, so that food wrongly granted would show in the save text.
        Data().PlayerTiLi_Current = 50;
        const std::string before = WriteSaveText(Data());
        BuyFull(c.select);
        // Choosing the article changed the stored selection, so it goes back to a new game's 0
        // before the texts are compared.
        Data().dangqianxuanzhongwupin = 0;
        EXPECT_EQ(WriteSaveText(Data()), before) << c.select;
        EXPECT_TRUE(DialogOpen()) << c.select;
    }
}

// The half-price tests wait for the advertising gateway (Ads::PlayAd): the fixture's stand-in completes
// every video.
TEST_F(ShopPurchaseTest, WithSixHundredOnlyTheVideoBuysMilkTea) {
    // Between the tea's two prices: too little for 1000, enough for 500.
    Data().Money = 600;
    Data().PlayerTiLi_Current = 50;
    Choose("naicha_a");
    Press("ShiWuTili.querenanniu");
    EXPECT_EQ(Data().Money, 600);
    EXPECT_EQ(Data().PlayerTiLi_Current, 50);
    EXPECT_TRUE(DialogOpen());
    // The refused purchase left the dialog open with the tea still chosen, so the video can follow
    // without choosing again. It leaves 600 - 500 = 100.
    Press("ShiWuTili.guanggao_querenanniu");
    Frames(3);
    EXPECT_EQ(Data().Money, 100);
    EXPECT_EQ(Data().PlayerTiLi_Current, 60);
    EXPECT_EQ(TextOf("TiliNum"), "60%");
    EXPECT_FALSE(DialogOpen());
}

TEST_F(ShopPurchaseTest, EveryArticleCanBeBoughtAtHalfPriceWithAVideo) {
    // The rows are the articles that set a flag, which is what proves the purchase here; food sets
    // none and is covered by the milk tea above.
    const struct {
        const char* select;
        double half;
        bool PlayerData::*flag;
    } cases[] = {
        {"bijibendiannao", 125000, &PlayerData::bijibendiannao_YesNo},
        {"xianshiqi", 250000, &PlayerData::xianshiqidiannao_YesNo},
        {"xianshiqi2", 250000, &PlayerData::xianshiqidiannao_YesNo2},
        {"dianshi", 75000, &PlayerData::dianshiji_YesNo},
        {"naozhong", 250000, &PlayerData::naozhong_YesNo},
        {"penzai", 150000, &PlayerData::penzai_YesNo},
    };
    for (const auto& c : cases) {
        FreshGame();
        Data().Money = c.half;  // exactly the half price is enough
        BuyHalf(c.select);
        EXPECT_EQ(Data().Money, 0) << c.select;
        EXPECT_TRUE(Data().*c.flag) << c.select;
        EXPECT_FALSE(DialogOpen()) << c.select;
    }
}

TEST_F(ShopPurchaseTest, ShortOfTheHalfPriceNoVideoIsShown) {
    // One short of the noodles' half price of 1500.
    Data().Money = 1499;
    Data().PlayerTiLi_Current = 10;
    // BuyHalf waits out the frames a reward would need, so the unchanged values mean that none
    // came.
    BuyHalf("haixianmian_a");
    EXPECT_EQ(Data().Money, 1499);
    EXPECT_EQ(Data().PlayerTiLi_Current, 10);
    EXPECT_TRUE(DialogOpen());
}

TEST_F(ShopPurchaseTest, TheRewardTakesTheArticleChosenWhenTheVideoStarted) {
    Data().Money = 10000;
    Data().PlayerTiLi_Current = 10;
    Choose("naicha_a");
    Press("ShiWuTili.guanggao_querenanniu");
    // Number 3 is the seafood noodles, which would take 1500 and add 30 stamina. The results
    // below, 500 less cash and 10 more stamina, belong to the tea, so the article must be
    // remembered when the video starts and not read when it ends.
    Data().dangqianxuanzhongwupin = 3;  // chosen again before the reward arrives
    Frames(3);
    EXPECT_EQ(Data().Money, 9500);
    EXPECT_EQ(Data().PlayerTiLi_Current, 20);
}
}  // namespace
