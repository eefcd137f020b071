// The shop's articles: what the purchase dialog shows for each and what each costs.
#pragma once

#include <span>
#include <string>

class ShiWuTili;

struct ShopArticle {
    int number;          // the value of dangqianxuanzhongwupin
    const char* select;  // the handler of the article's button, "ShiWuTili.<select>"
    void (ShiWuTili::*handler)();
    const char* nameKey;  // pack keys of the dialog's name and description
    const char* descriptionKey;
    const char* fullPriceKey;  // pack key of a price shown in a unit ("25万"), or nullptr: the plain figure
    const char* halfPriceKey;
    double fullPrice;
    double halfPrice;
    std::string ShiWuTili::*picture;
    bool forSale;  // the dwelling is shown but cannot be bought
};

// The dialog's texts of an article in the current language.
std::string ArticleName(const ShopArticle& a);
std::string ArticleDescription(const ShopArticle& a);
std::string FullPriceText(const ShopArticle& a);
std::string HalfPriceText(const ShopArticle& a);

// Every article, in the order of the shop's buttons.
std::span<const ShopArticle> ShopArticles();
// The article of a number, or nullptr.
const ShopArticle* FindShopArticle(int number);
