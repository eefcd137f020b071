#include "game/household/shop_articles.h"

#include "game/household/shop.h"

namespace {
const ShopArticle kArticles[] = {
    {1, "naicha_a", &ShiWuTili::naicha_a, "啵啵奶茶", "体力增加10点", "1000", "500", 1000, 500, &ShiWuTili::path_naicha,
     true},
    {2, "niuroumian_a", &ShiWuTili::niuroumian_a, "牛肉面", "体力增加20点", "2000", "1000", 2000, 1000,
     &ShiWuTili::path_niuroumian, true},
    {3, "haixianmian_a", &ShiWuTili::haixianmian_a, "海鲜面", "体力增加30点", "3000", "1500", 3000, 1500,
     &ShiWuTili::path_haixianmian, true},
    {4, "bijibendiannao", &ShiWuTili::bijibendiannao, "笔记本电脑", "小量增加游戏评分", "25万", "12.5万", 250000,
     125000, &ShiWuTili::path_bijiben, true},
    {5, "xianshiqi", &ShiWuTili::xianshiqi, "风神电脑", "大量增加游戏评分", "50万", "25万", 500000, 250000,
     &ShiWuTili::path_xianshiqi, true},
    {10, "xianshiqi2", &ShiWuTili::xianshiqi2, "风神电脑", "大量增加游戏评分", "50万", "25万", 500000, 250000,
     &ShiWuTili::path_xianshiqi, true},
    {6, "dianshi", &ShiWuTili::dianshi, "电视机", "推广热度增加15%", "15万", "7.5万", 150000, 75000,
     &ShiWuTili::path_jiadian, true},
    {7, "naozhong", &ShiWuTili::naozhong, "闹钟", "体力上限增加到300", "500000", "25万", 500000, 250000,
     &ShiWuTili::path_shizhong, true},
    {8, "penzai", &ShiWuTili::penzai, "小绿树", "每天自动回复10点体力", "300000", "15万", 300000, 150000,
     &ShiWuTili::path_zhuangshi, true},
    {9, "fangwu", &ShiWuTili::fangwu, "普通独居屋", "每月扣除房租6000元", "6000", "3000", 6000, 3000,
     &ShiWuTili::path_fangwu, false},
};
}  // namespace

std::span<const ShopArticle> ShopArticles() { return kArticles; }

const ShopArticle* FindShopArticle(int number) {
    for (const ShopArticle& a : ShopArticles())
        if (a.number == number) return &a;
    return nullptr;
}
