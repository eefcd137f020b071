// The shop window: opening on the food tab, the tabs, the sold-out covers of what is owned, closing, the saves
// it makes, and the furniture pictures of a restarted game.
#include <gtest/gtest.h>

#include "engine/layout.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "game/household/shop.h"
#include "game/household/shop_button.h"
#include "game/household/shop_tabs.h"
#include "shop_fixture.h"

namespace {
// Drives the shop through clicks and direct edits of the player record, then reads which objects
// are active, which sprite is shown and what was saved. The three name tables let a test speak of
// tabs and covers by index: entry i of the toggles opens entry i of the panels. Ownership is set
// before OpenShop, because the covers are expected to follow the record as it stands at opening.
// Since a cover stays once shown, tests that try several records in a row start each from a fresh
// game.
const char* const kTabToggles[] = {"shiwubutton", "fangwu", "diannao", "shizhong", "jiadian", "zhuangshi"};
const char* const kTabPanels[] = {"shiwuPanel",    "fangwuPanel",  "diannaoPanel",
                                  "shizhongPanel", "jiadianPanel", "zhuangshiPanel"};
// The expected lists in OpeningCoversWhatIsOwned follow this order, so a cover added or moved here
// changes every row there.
const char* const kCovers[] = {"bijibendiannao_zudang", "xianshiqidiannao_zudang", "xianshiqidiannao_zudang2",
                               "shizhong_zudang",       "jiadian_zudang",          "zhuangshi_zudang"};

class ShopWindowTest : public ShopFixture {
protected:
    // Reads each panel's own flag in the order of kTabPanels, so the result compares directly with
    // Only(i).
    std::vector<bool> PanelsShown() {
        std::vector<bool> shown;
        for (const char* p : kTabPanels) shown.push_back(Find(p)->activeSelf());
        return shown;
    }
    // Expected result for one open tab: Only(2) is {false, false, true, false, false, false}. The
    // index must lie within 0 to 5, as it is not checked. The 6 must match the length of
    // kTabPanels, since vectors of different lengths never compare equal.
    static std::vector<bool> Only(int i) {
        std::vector<bool> v(6, false);
        v[i] = true;
        return v;
    }
};

TEST_F(ShopWindowTest, ShopIsClosedUntilItsButtonIsPressed) {
    EXPECT_FALSE(IsActive("Shop"));
    EXPECT_FALSE(IsActive("shop_backgroud"));
    EXPECT_FALSE(IsActive(kDialog));
    OpenShop();
    EXPECT_TRUE(IsActive("Shop"));
    EXPECT_TRUE(IsActive("shop_backgroud"));
    CloseShop();
    EXPECT_FALSE(IsActive("Shop"));
    EXPECT_FALSE(IsActive("shop_backgroud"));
    EXPECT_TRUE(IsActive("ShopButton"));
}

TEST_F(ShopWindowTest, EachTabShowsOnlyItsPanel) {
    OpenShop();
    // Starts away from tab 0, which is already open, and ends on it, so the food tab too is
    // reached by a real change.
    for (int i : {2, 5, 1, 3, 4, 0}) {
        Click(kTabToggles[i]);
        EXPECT_EQ(PanelsShown(), Only(i)) << kTabToggles[i];
    }
}

TEST_F(ShopWindowTest, OpeningTheShopAlwaysStartsOnTheFoodTab) {
    // Tab 0 is left out: leaving the shop on the food tab would not show that reopening resets the
    // choice.
    for (int i = 1; i < 6; ++i) {
        OpenShop();
        Click(kTabToggles[i]);
        CloseShop();
        OpenShop();
        EXPECT_TRUE(shangdianqiehuan::Instance()->shiwubutton->isOn()) << kTabToggles[i];
        EXPECT_EQ(PanelsShown(), Only(0)) << kTabToggles[i];
        CloseShop();
    }
}

TEST_F(ShopWindowTest, WithSeveralTabsOnTheLastOneInTabOrderWins) {
    auto& tabs = *shangdianqiehuan::Instance();
    const struct {
        std::vector<int> on;
        int shown;
    } cases[] = {{{0, 3}, 3}, {{1, 2, 4}, 4}, {{0, 5}, 5}, {{2}, 2}};
    Toggle* toggles[] = {tabs.shiwubutton, tabs.fangwu, tabs.diannao, tabs.shizhong, tabs.jiadian, tabs.zhuangshi};
    for (const auto& c : cases) {
        // Clears what the previous case left on. After {0, 5}, toggle 5 would otherwise still be
        // on in the case {2} and win over it. Setting the toggles without notifying keeps the
        // panels from changing until the explicit call below picks one.
        for (Toggle* t : toggles) t->SetIsOnWithoutNotify(false);
        for (int i : c.on) toggles[i]->SetIsOnWithoutNotify(true);
        tabs.shagndianqiehuan();
        EXPECT_EQ(PanelsShown(), Only(c.shown)) << c.shown;
    }
}

TEST_F(ShopWindowTest, OpeningCoversWhatIsOwned) {
    // The cases fill these fields by position, so their order matters: {false, true, true} means
    // both desktops. Fields left out stay false.
    struct Owned {
        bool laptop = false, desktop = false, desktop2 = false, clock = false, tv = false, plant = false;
    };
    // Owning the desktop covers the laptop as well, so one owned article gives two covers in that
    // row; the laptop alone covers only itself.
    const struct {
        const char* name;
        Owned owned;
        std::vector<bool> covers;
    } cases[] = {
        {"nothing", {}, {false, false, false, false, false, false}},
        {"laptop", {true}, {true, false, false, false, false, false}},
        {"desktop", {false, true}, {true, true, false, false, false, false}},
        {"second desktop", {false, true, true}, {true, true, true, false, false, false}},
        {"furniture", {false, false, false, true, true, true}, {false, false, false, true, true, true}},
    };
    for (const auto& c : cases) {
        // Without a new game, the three computer covers of the "second desktop" row would still be
        // up in the "furniture" row, which expects them off.
        FreshGame();
        PlayerData& d = Data();
        d.bijibendiannao_YesNo = c.owned.laptop;
        d.xianshiqidiannao_YesNo = c.owned.desktop;
        d.xianshiqidiannao_YesNo2 = c.owned.desktop2;
        d.naozhong_YesNo = c.owned.clock;
        d.dianshiji_YesNo = c.owned.tv;
        d.penzai_YesNo = c.owned.plant;
        OpenShop();
        std::vector<bool> shown;
        for (const char* cover : kCovers) shown.push_back(Find(cover)->activeSelf());
        EXPECT_EQ(shown, c.covers) << c.name;
    }
}

TEST_F(ShopWindowTest, ACoverTakesThePlayersClickAwayFromItsArticle) {
    Data().xianshiqidiannao_YesNo = true;  // covers the laptop and the desktop, not the second desktop
    OpenShop();
    // The shop has just opened on the food tab, so the computers' panel has to be brought up
    // before its cards can be hit.
    Click("diannao");
    const struct {
        const char* card;
        bool reachable;
    } cases[] = {{"Article_bijibendiannao", false}, {"Article_xianshiqi", false}, {"Article_xianshiqi2", true}};
    for (const auto& c : cases) {
        GameObject* card = Find(c.card);
        const Rect r = WorldRect(card);
        // Asks which object would receive a click at the centre of the card. A card counts as
        // reachable only if it is itself the target, so a cover lying over it makes the comparison
        // false.
        GameObject* target = ClickTarget(SceneManager::Active()->root(), r.x + r.w / 2, r.y + r.h / 2);
        EXPECT_EQ(target == card, c.reachable) << c.card;
    }
}

TEST_F(ShopWindowTest, CoversAreNeverTakenOffAgain) {
    Data().bijibendiannao_YesNo = true;
    OpenShop();
    CloseShop();
    // Opening only puts covers on. Taking the article out of the record therefore leaves the cover
    // from the first opening in place.
    Data().bijibendiannao_YesNo = false;
    OpenShop();
    EXPECT_TRUE(Find("bijibendiannao_zudang")->activeSelf());
}

TEST_F(ShopWindowTest, TheTransitionComesFromTheSettings) {
    Settings::Set("transitions.shop.animationSpeed", 7.5);
    Settings::Set("transitions.shop.showCurve", nlohmann::json::parse("[[0, 0.5], [1, 2]]"));
    // The scene is loaded after the settings are written, because the button takes its speed and
    // curves from them on loading.
    LoadScene();
    const TiliButton& b = *TiliButton::Instance();
    EXPECT_FLOAT_EQ(b.animationSpeed, 7.5f);
    EXPECT_FLOAT_EQ(b.showCurve.Evaluate(0), 0.5f);
    EXPECT_FLOAT_EQ(b.hideCurve.Evaluate(0), 1.0f);  // missing: the default scale-out from 1 to 0
    EXPECT_FLOAT_EQ(b.hideCurve.Evaluate(1), 0.0f);
}

TEST_F(ShopWindowTest, ArticlePicturesComeFromTheSettings) {
    Settings::Set("shop.path_naicha", "SuCai 1/penzai1");
    LoadScene();
    Choose("naicha_a");
    // Compares the sprites themselves, so this relies on LoadSprite giving the same one for the
    // same path.
    EXPECT_EQ(ShiWuTili::Instance()->shipin_tubiao->sprite, Resources::LoadSprite("SuCai 1/penzai1"));
}

// The save tests wait for the save controller (SavaController::Save / Load).
TEST_F(ShopWindowTest, OpeningAndBuyingSaveExceptDuringADevelopmentRun) {
    const struct {
        bool developing;
        bool saved;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        FreshGame();
        Data().DevelopingGames = c.developing;
        // Each step uses a sum one higher than the last, so a match can only come from the save
        // made at that step. A missing sum reads as 0 and never matches.
        Data().Money = 123457;
        OpenShop();
        EXPECT_EQ(SavedRecord().value("Money", 0.0) == 123457, c.saved) << "opening, developing " << c.developing;
        CloseShop();

        Data().Money = 123458;  // short of the laptop: the attempt is saved all the same
        BuyFull("bijibendiannao");
        EXPECT_EQ(SavedRecord().value("Money", 0.0) == 123458, c.saved) << "buying, developing " << c.developing;
        Press("ShiWuTili.HideDialog");
        CloseShop();

        Data().Money = 123459;  // the video attempt is saved when the video starts
        BuyHalf("bijibendiannao");
        EXPECT_EQ(SavedRecord().value("Money", 0.0) == 123459, c.saved) << "video, developing " << c.developing;
    }
}

TEST_F(ShopWindowTest, ARestartShowsTheFurnitureOwned) {
    Data().Money = 2000000;
    for (const char* buy : {"bijibendiannao", "dianshi", "penzai"}) {
        BuyFull(buy);
        CloseShop();
    }
    // Nothing is saved by hand here: the restarted game has only what the purchases saved.
    LoadScene();
    // Checked before the pictures, to tell a record that was not restored from pictures that do
    // not follow it.
    EXPECT_TRUE(Data().bijibendiannao_YesNo);
    const struct {
        const char* picture;
        bool shown;
    } expected[] = {
        {"bijibendiannao_image", true},   {"xianshiqidiannao_image", false},
        {"taishijidiannao_image", false}, {"dianshiji_image", true},
        {"penzai_image", true},           {"naozhong_image", false},
    };
    for (const auto& e : expected) EXPECT_EQ(IsActive(e.picture), e.shown) << e.picture;
}
}  // namespace
