// The shop's articles: what the purchase dialog shows for each and what each costs.
#pragma once

#include <span>
#include <string>

class ShiWuTili;

struct ShopArticle {
    int number;          // the value of dangqianxuanzhongwupin
    const char* select;  // the handler of the article's button, "ShiWuTili.<select>"
    void (ShiWuTili::*handler)();
    const char* name;
    const char* description;
    const char* fullPriceText;
    const char* halfPriceText;
    double fullPrice;
    double halfPrice;
    std::string ShiWuTili::*picture;
    bool forSale;  // the dwelling is shown but cannot be bought
};

// Every article, in the order of the shop's buttons.
std::span<const ShopArticle> ShopArticles();
// The article of a number, or nullptr.
const ShopArticle* FindShopArticle(int number);
