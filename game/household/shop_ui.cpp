/*
 * Builds the shop window and its purchase dialog in one pass and hands the finished widgets to the
 * controllers that run them. BuildShopUi makes the window and its opener; BuildTabs then walks
 * kTabs for the toggles, pages and article cards, and BuildPurchaseDialog fills the dialog's
 * fields in ShiWuTili. The tables name their targets by pointers to members, so a single loop can
 * fill a different field for each row. A click on a card runs the handler its ShopArticle names,
 * on ShiWuTili. The sold-out covers are shared: ShiWuTili and TiliButton point to the same
 * objects.
 */
#include "game/household/shop_ui.h"

#include <string_view>
#include <vector>

#include "game/core/language.h"
#include "game/core/pause.h"
#include "game/core/ui_kit.h"
#include "game/household/shop.h"
#include "game/household/shop_articles.h"
#include "game/household/shop_button.h"
#include "game/household/shop_tabs.h"

namespace {
// Three cards take 3 * 220 + 2 * 40 = 740 of the window's 980. A fourth would need 1000, so a row
// holds at most three at these sizes.
constexpr float kShopW = 980, kShopH = 600;
constexpr float kCardW = 220, kCardH = 300, kCardGap = 40;

// One tab: its toggle, its page and its cards. The pointers to members say which fields of
// shangdianqiehuan receive the toggle and the page, so a new tab needs a row here and its two
// fields there.
struct TabLayout {
    const char* toggleName;
    const char* labelKey;
    Toggle* shangdianqiehuan::*toggle;
    const char* panelName;
    GameObject* shangdianqiehuan::*panel;
    // Each entry must equal the select text of a ShopArticle, because ArticleBySelect compares the
    // characters.
    std::vector<std::string_view> articles;  // select handlers, left to right
};

// The rows stand in screen order and food has to stay first: BuildTabs leaves page 0 active and
// switches on shiwubutton by name. Its loop counts to a literal 6, which must follow the number of
// rows.
const TabLayout kTabs[] = {
    {"shiwubutton",
     "Home_TabFood",
     &shangdianqiehuan::shiwubutton,
     "shiwuPanel",
     &shangdianqiehuan::shiwuPanel,
     {"naicha_a", "niuroumian_a", "haixianmian_a"}},
    {"fangwu", "Home_TabHousing", &shangdianqiehuan::fangwu, "fangwuPanel", &shangdianqiehuan::fangwuPanel, {"fangwu"}},
    {"diannao",
     "Home_TabComputers",
     &shangdianqiehuan::diannao,
     "diannaoPanel",
     &shangdianqiehuan::diannaoPanel,
     {"bijibendiannao", "xianshiqi", "xianshiqi2"}},
    {"shizhong",
     "Home_TabClock",
     &shangdianqiehuan::shizhong,
     "shizhongPanel",
     &shangdianqiehuan::shizhongPanel,
     {"naozhong"}},
    {"jiadian",
     "Home_TabAppliances",
     &shangdianqiehuan::jiadian,
     "jiadianPanel",
     &shangdianqiehuan::jiadianPanel,
     {"dianshi"}},
    {"zhuangshi",
     "Home_TabDecor",
     &shangdianqiehuan::zhuangshi,
     "zhuangshiPanel",
     &shangdianqiehuan::zhuangshiPanel,
     {"penzai"}},
};

// Sold-out covers: the article they lie over, and the fields of the two controllers that hold them.
struct CoverLayout {
    // Matched against ShopArticle's select text, like the entries in kTabs.
    std::string_view article;
    const char* name;
    GameObject* ShiWuTili::*shopField;
    GameObject* TiliButton::*buttonField;
};
// The three foods and fangwu have no row, so their cards get no cover.
const CoverLayout kCovers[] = {
    {"bijibendiannao", "bijibendiannao_zudang", &ShiWuTili::bijibendiannao_zudang, &TiliButton::bijibendiannao_zudang},
    {"xianshiqi", "xianshiqidiannao_zudang", &ShiWuTili::xianshiqidiannao_zudang, &TiliButton::xianshiqidiannao_zudang},
    {"xianshiqi2", "xianshiqidiannao_zudang2", &ShiWuTili::xianshiqidiannao_zudang2,
     &TiliButton::xianshiqidiannao_zudang2},
    {"naozhong", "shizhong_zudang", &ShiWuTili::shizhong_zudang, &TiliButton::shizhong_zudang},
    {"dianshi", "jiadian_zudang", &ShiWuTili::jiadian_zudang, &TiliButton::jiadian_zudang},
    {"penzai", "zhuangshi_zudang", &ShiWuTili::zhuangshi_zudang, &TiliButton::zhuangshi_zudang},
};

// Linear search by content. An unknown name yields the first article, so a misspelt table entry
// shows up as a wrong card and not as an error; the list must not be empty.
const ShopArticle& ArticleBySelect(std::string_view select) {
    for (const ShopArticle& a : ShopArticles())
        if (select == a.select) return a;
    return ShopArticles().front();  // the tables above name only articles that exist
}

// An article button: its picture, its name and its full price; a sold-out cover over it when one belongs to it.
void ArticleCard(GameObject* tab, Rect rect, const ShopArticle& a, ShiWuTili& shop, TiliButton& opener) {
    GameObject* card = ui::Panel(tab, std::string("Article_") + a.select, rect, ui::palette::Panel);
    card->GetComponent<Image>()->outlineColor = ui::palette::PanelEdge;
    card->GetComponent<Image>()->outlineWidth = 2;
    // The handler is a pointer to a member of ShiWuTili taken from the article, so a new article
    // brings its own click action and this function stays as it is.
    card->AddComponent<Button>()->onClick.Add(&shop, std::string("ShiWuTili.") + a.select, a.handler);
    // The backing is decoration inside the button, so it must not take the clicks meant for the
    // card.
    ui::NoClicks(ui::Panel(card, "PictureBack", {20, 18, kCardW - 40, kCardW - 40}, ui::palette::Room, 12));
    ui::Picture(card, "Picture", {30, 28, kCardW - 60, kCardW - 60}, shop.*(a.picture));
    // Both desktop cards sell the same computer; the second one says so.
    const std::string name = std::string_view(a.select) == "xianshiqi2" ? Tr("Home_ArticleDesktop2") : ArticleName(a);
    ui::Label(card, "Name", {0, kCardW - 12, kCardW, 32}, name, ui::type::Body, ui::palette::Ink, TextAlign::Center);
    ui::Picture(card, "MoneyIcon", {52, kCardW + 26, 28, 28}, "Icons/money");
    ui::Label(card, "Price", {86, kCardW + 22, kCardW - 96, 36}, FullPriceText(a), ui::type::Body, ui::palette::Accent);

    // The cover lies over the card as its sibling, so a click on it reaches no button.
    for (const CoverLayout& c : kCovers) {
        // Articles are matched by text, and one without a row passes through the loop with nothing
        // added.
        if (c.article != a.select) continue;
        // As a child of the page the cover disappears with its tab, and sharing the card's rect
        // makes it hide the card exactly.
        GameObject* cover = ui::Panel(tab, c.name, rect, ui::palette::Ink.WithAlpha(0.62f));
        ui::Label(cover, "Text", {0, 0, rect.w, rect.h}, Tr("Home_Owned"), ui::type::Title, Colors::White,
                  TextAlign::Center);
        ui::SetTooltip(cover, Tr("Home_OwnedTip"));
        cover->SetActive(false);
        // Both controllers receive the same object, so showing or hiding it through either one is
        // seen by the other.
        shop.*(c.shopField) = cover;
        opener.*(c.buttonField) = cover;
    }
}

void BuildTabs(GameObject* panel, ShiWuTili& shop, TiliButton& opener) {
    auto* tabs = panel->AddComponent<shangdianqiehuan>();
    auto* group = panel->AddComponent<ToggleGroup>();
    constexpr float tabW = 140, tabH = 48;
    // Centres the row: six tabs and the five gaps between them, with the rest split evenly left
    // and right.
    const float tabsX = (kShopW - (6 * tabW + 5 * ui::Gap)) / 2;
    // The page begins at 132, which is 16 below the toggles (68 + 48 = 116), and keeps the
    // window's padding on the other sides.
    const Rect area{ui::Pad, 132, kShopW - 2 * ui::Pad, kShopH - 132 - ui::Pad};
    for (int i = 0; i < 6; ++i) {
        const TabLayout& t = kTabs[i];
        Toggle* toggle =
            ui::MakeToggle(panel, t.toggleName, {tabsX + i * (tabW + ui::Gap), 68, tabW, tabH}, Tr(t.labelKey), group);
        toggle->onValueChanged.Add(tabs, "shangdianqiehuan.shagndianqiehuan", &shangdianqiehuan::shagndianqiehuan);
        tabs->*(t.toggle) = toggle;

        GameObject* page = ui::Panel(panel, t.panelName, area, ui::palette::Card);
        ui::NoClicks(page);
        tabs->*(t.panel) = page;
        const auto n = static_cast<float>(t.articles.size());
        // Centres the cards for any count. Three need 740 and one needs 220, so in window
        // coordinates the first card starts at 120 or at 380, whatever the padding is.
        const float x0 = (area.w - (n * kCardW + (n - 1) * kCardGap)) / 2;
        for (size_t k = 0; k < t.articles.size(); ++k)
            ArticleCard(page, {x0 + static_cast<float>(k) * (kCardW + kCardGap), (area.h - kCardH) / 2, kCardW, kCardH},
                        ArticleBySelect(t.articles[k]), shop, opener);
        page->SetActive(i == 0);
    }
    // Matches the toggle to page 0, which the loop left active. The variant without notification
    // is used because the panels are already in the right state.
    tabs->shiwubutton->SetIsOnWithoutNotify(true);
}

// A dark plate with a caption, an icon and a price text (white, or red when the cash falls short).
Text* PricePlate(GameObject* dialog, const char* name, float y, const std::string& caption, const char* icon) {
    // Returns just the price text, the one part that changes later. Inside the 310 wide plate the
    // caption ends at 92, the icon runs from 96 to 128 and the price from 138 to 298.
    GameObject* plate = ui::Panel(dialog, std::string(name) + "_plate", {260, y, 310, 56}, ui::palette::Ink, 12);
    ui::NoClicks(plate);
    ui::Label(plate, "Caption", {16, 0, 76, 56}, caption, ui::type::Small, ui::palette::TopBarText.WithAlpha(0.75f));
    ui::Picture(plate, "Icon", {96, 12, 32, 32}, icon);
    return ui::Label(plate, name, {138, 0, 160, 56}, "", ui::type::Title, Colors::White);
}

// Picture, name, description and prices are created empty, and their pointers go into shop, so a
// single dialog serves all articles.
void BuildPurchaseDialog(GameSceneLayers& layers, ShiWuTili& shop) {
    ui::Modal m = ui::MakeSplitModal(layers.panels, "PurchaseWindow", 600, 400, "");
    m.Keep("querenjiemian", shop.querenjiemian, "querenjiemian_backgroud", shop.querenjiemian_backgroud);
    GameObject* d = m.panel;

    ui::NoClicks(ui::Panel(d, "PictureBack", {30, 36, 200, 200}, ui::palette::Card, 16));
    shop.shipin_tubiao = ui::Picture(d, "shipin_tubiao", {40, 46, 180, 180}, "");
    shop.shipin_name = ui::Label(d, "shipin_name", {260, 34, 310, 44}, "", ui::type::Title);
    shop.shipin_shuoming =
        ui::Label(d, "shipin_shuoming", {260, 82, 310, 56}, "", ui::type::Body, ui::palette::SoftInk);
    shop.shipin_shuoming->wrap = true;
    shop.shipin_money = PricePlate(d, "shipin_money", 146, Tr("Home_PriceCaption"), "Icons/money");
    shop.guagngao_money = PricePlate(d, "guagngao_money", 212, Tr("Home_VideoPriceCaption"), "Icons/video");

    // The three buttons share this row: 30 to 200, 214 to 432 and 446 to 570, with gaps of 14 and
    // a margin of 30 in the 600 wide dialog.
    constexpr float y = 300, h = 64;
    shop.Querenanniu = ui::MakeButton(d, "Querenanniu", {30, y, 170, h}, Tr("Home_BuyButton"));
    shop.Querenanniu->onClick.Add(&shop, "ShiWuTili.querenanniu", &ShiWuTili::querenanniu);
    shop.guanggao_querenganniu = ui::MakeButton(d, "guanggao_querenganniu", {214, y, 218, h},
                                                Tr("Home_HalfPriceButton"), ui::ButtonStyle::Secondary);
    shop.guanggao_querenganniu->onClick.Add(&shop, "ShiWuTili.guanggao_querenanniu", &ShiWuTili::guanggao_querenanniu);
    // The label's box moves right to make room for the video icon and still ends at the button's
    // edge, 40 + 178 = 218.
    ui::LabelOf(shop.guanggao_querenganniu)->gameObject()->rect = {40, 0, 178, h};
    ui::Picture(shop.guanggao_querenganniu->gameObject(), "Icon", {16, 16, 32, 32}, "Icons/video");
    Button* cancel = ui::MakeButton(d, "Cancel", {446, y, 124, h}, Tr("Home_CancelButton"), ui::ButtonStyle::Neutral);
    cancel->onClick.Add(&shop, "ShiWuTili.HideDialog", &ShiWuTili::HideDialog);
    ui::SetWayOut(d, cancel);
}
}  // namespace

// The opener must exist before BuildTabs, which stores the covers in it. The buttons call back
// into shop and the opener, so both have to live as long as the buttons do.
void BuildShopUi(GameSceneLayers& layers, ShiWuTili& shop) {
    ui::Modal m = ui::MakeSplitModal(layers.panels, "ShopWindow", kShopW, kShopH, Tr("Home_ShopTitle"));
    m.panel->AddComponent<ManagementPanel>();  // the game may stand still while it is open
    auto* opener = m.panel->AddComponent<TiliButton>();
    m.Keep("Shop", opener->Shop, "shop_backgroud", opener->shop_backgroud);
    ui::CloseButton(m.panel)->onClick.Add(opener, "TiliButton.CloseShop", &TiliButton::CloseShop);
    BuildTabs(m.panel, shop, *opener);
    BuildPurchaseDialog(layers, shop);

    layers.AddBottomButton("ShopButton", "Icons/shop", Tr("Home_ShopButton"), Tr("Home_ShopButtonTip"))
        ->onClick.Add(opener, "TiliButton.OpenShop", &TiliButton::OpenShop);
}
