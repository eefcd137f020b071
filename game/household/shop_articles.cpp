/*
 * Holds the fixed article table and answers questions about it. The dialog finds an article by
 * number, then asks for its texts, which are translated on each call and so follow the current
 * language. Prices exist twice, as amounts to pay and as optional text keys.
 */
#include "game/household/shop_articles.h"

#include "game/core/language.h"
#include "game/core/text_format.h"
#include "game/household/shop.h"

namespace {
// Rows follow the shop's buttons, so number 10 stands between 5 and 6 and a number must not be
// used as an index. A price with a key is displayed from the pack but charged from the amount, so
// both need changing together.
const ShopArticle kArticles[] = {
    {1, "naicha_a", &ShiWuTili::naicha_a, "Home_ArticleMilkTea", "Home_ArticleMilkTeaInfo", nullptr, nullptr, 1000, 500,
     &ShiWuTili::path_naicha, true},
    {2, "niuroumian_a", &ShiWuTili::niuroumian_a, "Home_ArticleBeefNoodles", "Home_ArticleBeefNoodlesInfo", nullptr,
     nullptr, 2000, 1000, &ShiWuTili::path_niuroumian, true},
    {3, "haixianmian_a", &ShiWuTili::haixianmian_a, "Home_ArticleSeafoodNoodles", "Home_ArticleSeafoodNoodlesInfo",
     nullptr, nullptr, 3000, 1500, &ShiWuTili::path_haixianmian, true},
    {4, "bijibendiannao", &ShiWuTili::bijibendiannao, "Home_ArticleLaptop", "Home_ArticleLaptopInfo", "Home_Price250K",
     "Home_Price125K", 250000, 125000, &ShiWuTili::path_bijiben, true},
    {5, "xianshiqi", &ShiWuTili::xianshiqi, "Home_ArticleDesktop", "Home_ArticleDesktopInfo", "Home_Price500K",
     "Home_Price250K", 500000, 250000, &ShiWuTili::path_xianshiqi, true},
    {10, "xianshiqi2", &ShiWuTili::xianshiqi2, "Home_ArticleDesktop", "Home_ArticleDesktopInfo", "Home_Price500K",
     "Home_Price250K", 500000, 250000, &ShiWuTili::path_xianshiqi, true},
    {6, "dianshi", &ShiWuTili::dianshi, "Home_ArticleTv", "Home_ArticleTvInfo", "Home_Price150K", "Home_Price75K",
     150000, 75000, &ShiWuTili::path_jiadian, true},
    {7, "naozhong", &ShiWuTili::naozhong, "Home_ArticleAlarmClock", "Home_ArticleAlarmClockInfo", nullptr,
     "Home_Price250K", 500000, 250000, &ShiWuTili::path_shizhong, true},
    {8, "penzai", &ShiWuTili::penzai, "Home_ArticlePlant", "Home_ArticlePlantInfo", nullptr, "Home_Price150K", 300000,
     150000, &ShiWuTili::path_zhuangshi, true},
    {9, "fangwu", &ShiWuTili::fangwu, "Home_ArticleHouse", "Home_ArticleHouseInfo", nullptr, nullptr, 6000, 3000,
     &ShiWuTili::path_fangwu, false},
};

// The prices in a unit are texts of the packs, since the dialog writes some prices in 万 and others, of the
// same size, as plain figures.
std::string PriceText(const char* key, double price) { return key ? Tr(key) : WholeNumber(price); }
}  // namespace

std::string ArticleName(const ShopArticle& a) { return Tr(a.nameKey); }
std::string ArticleDescription(const ShopArticle& a) { return Tr(a.descriptionKey); }
// Each price chooses its form separately: the alarm clock has no full-price key, so 500000 goes
// through WholeNumber, while its half price uses Home_Price250K.
std::string FullPriceText(const ShopArticle& a) { return PriceText(a.fullPriceKey, a.fullPrice); }
std::string HalfPriceText(const ShopArticle& a) { return PriceText(a.halfPriceKey, a.halfPrice); }

std::span<const ShopArticle> ShopArticles() { return kArticles; }

// The result points into the static table, so it stays valid and must not be freed. Callers need
// to handle nullptr for an unknown number.
const ShopArticle* FindShopArticle(int number) {
    for (const ShopArticle& a : ShopArticles())
        if (a.number == number) return &a;
    return nullptr;
}
