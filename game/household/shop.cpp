/*
 * Carries a purchase from the article button to its effect. Each button handler calls Select,
 * which stores the article's number in the player's record and has goumaiqueren fill the dialog;
 * the two confirm handlers read the number back from the record. Full price is paid at once, half
 * price in HalfPricePaid after the video, and both end in ApplyEffect. ApplyEffect and
 * RedrawStamina use the data pointer unchecked, so Record must have succeeded before either is
 * called.
 */
#include "game/household/shop.h"

#include "engine/resources.h"
#include "engine/saturating.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/game_sounds.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/ledger.h"
#include "game/core/rewarded_video.h"
#include "game/core/save_controller.h"
#include "game/core/stamina_bar.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"
#include "game/household/shop_articles.h"

namespace {
// The field name doubles as the key: path_naicha is read from "shop.path_naicha", and the fallback
// is used when that gives nothing.
std::string PathSetting(const char* field, const char* fallback) {
    return Settings::GetString(std::string("shop.") + field, fallback);
}
void RedrawTopBar() {
    With<GlobalController>([](auto& g) { g.UpdateUI(); });
}
}  // namespace

ShiWuTili::ShiWuTili()
    : path_naicha(PathSetting("path_naicha", "SuCai2/2022-10-02 193028")),
      path_niuroumian(PathSetting("path_niuroumian", "SuCai2/2022-10-02 193122")),
      path_haixianmian(PathSetting("path_haixianmian", "SuCai2/2022-10-02 193038")),
      path_fangwu(PathSetting("path_fangwu", "sucai3/QQ截图20221014111503")),
      path_bijiben(PathSetting("path_bijiben", "SuCai 1/bijibendiannao")),
      path_xianshiqi(PathSetting("path_xianshiqi", "SuCai 1/xianshiqi")),
      path_shizhong(PathSetting("path_shizhong", "SuCai 1/naozhong")),
      path_jiadian(PathSetting("path_jiadian", "SuCai 1/dianshiji")),
      path_zhuangshi(PathSetting("path_zhuangshi", "SuCai 1/penzai1")) {}

// Refreshes data as well as returning it, so that the helpers working through data see the current
// record and not one kept from an earlier click.
PlayerData* ShiWuTili::Record() {
    data = CurrentRecord();
    return data;
}

// These numbers must match both the article table and the cases in ApplyEffect.
void ShiWuTili::naicha_a() { Select(1); }
void ShiWuTili::niuroumian_a() { Select(2); }
void ShiWuTili::haixianmian_a() { Select(3); }
void ShiWuTili::bijibendiannao() { Select(4); }
void ShiWuTili::xianshiqi() { Select(5); }
// Number 10 is a second desktop with the texts and prices of number 5; it differs in the extra
// flag and cover it sets.
void ShiWuTili::xianshiqi2() { Select(10); }
void ShiWuTili::dianshi() { Select(6); }
void ShiWuTili::naozhong() { Select(7); }
void ShiWuTili::penzai() { Select(8); }
void ShiWuTili::fangwu() { Select(9); }

void ShiWuTili::Select(int number) {
    PlayerData* d = Record();
    if (!d) return;
    // Must be stored before goumaiqueren, which takes no argument and looks the article up by this
    // field.
    d->dangqianxuanzhongwupin = number;
    SetActive(querenjiemian_backgroud, true);
    SetActive(querenjiemian, true);
    goumaiqueren();
}

// The selected number stays in the record; only the two objects are hidden.
void ShiWuTili::HideDialog() {
    SetActive(querenjiemian, false);
    SetActive(querenjiemian_backgroud, false);
}

// Can be called again to refresh an open dialog. A number without an article leaves the widgets as
// they were.
void ShiWuTili::goumaiqueren() {
    const PlayerData* record = Record();
    if (!record) return;
    const PlayerData& d = *record;
    const ShopArticle* a = FindShopArticle(d.dangqianxuanzhongwupin);
    if (!a) return;
    // Exactly enough cash counts as enough: with 250000 the laptop's full price stays white, while
    // with 249999 it turns to the shortfall colour and the half price of 125000 stays white.
    if (shipin_money) shipin_money->color = d.Money < a->fullPrice ? ui::palette::Shortfall : Colors::White;
    if (guagngao_money) guagngao_money->color = d.Money < a->halfPrice ? ui::palette::Shortfall : Colors::White;
    // What cannot be bought now looks so, and says why.
    const std::string notForSale = Tr("Home_NotForSale");
    // An article not for sale gives that as its reason even when cash is short too.
    if (Querenanniu)
        ui::SetUnavailable(Querenanniu, !a->forSale || d.Money < a->fullPrice,
                           a->forSale ? Tr("Home_CannotAfford") : notForSale);
    if (guanggao_querenganniu)
        ui::SetUnavailable(guanggao_querenganniu, !a->forSale || d.Money < a->halfPrice,
                           a->forSale ? Tr("Home_CannotAffordHalf") : notForSale, Tr("Home_HalfPriceTip"));
    if (shipin_name) shipin_name->text = ArticleName(*a);
    if (shipin_shuoming) shipin_shuoming->text = ArticleDescription(*a);
    if (shipin_money) shipin_money->text = FullPriceText(*a);
    if (guagngao_money) guagngao_money->text = HalfPriceText(*a);  // the dwelling's own, not the last article's
    if (shipin_tubiao) {
        // The table stores a pointer to a path member, so the path is read from this object and
        // follows its settings.
        shipin_tubiao->sprite = Resources::LoadSprite(this->*(a->picture));
        // Without a sprite the image becomes a neutral block instead of a plain white one.
        shipin_tubiao->color = shipin_tubiao->sprite ? Colors::White : ui::palette::Neutral;
    }
}

void ShiWuTili::querenanniu() {
    PlayerData* record = Record();
    if (!record) return;
    PlayerData& d = *record;
    const ShopArticle* a = FindShopArticle(d.dangqianxuanzhongwupin);
    // Tested again here, since the button's state dates from the last time the dialog was filled
    // and the cash may have changed since.
    if (a && a->forSale && d.Money >= a->fullPrice) {
        d.Money -= a->fullPrice;
        // Spending is entered in the ledger as a negative amount.
        RecordMoney(d, MoneyCategory::Shop, -a->fullPrice);
        RedrawTopBar();
        ApplyEffect(a->number);
    }
    // Comes after the effect, so payment and article are saved together.
    SaveUnlessDeveloping(d);
}

void ShiWuTili::guanggao_querenanniu() {
    PlayerData* record = Record();
    if (!record) return;
    PlayerData& d = *record;
    const ShopArticle* a = FindShopArticle(d.dangqianxuanzhongwupin);
    if (!a || !a->forSale) return;
    // Only a test: no cash is taken until the reward arrives.
    if (d.Money >= a->halfPrice) {
        // The reward comes on a later frame: it takes the article chosen now, whatever is selected by then.
        const int number = a->number;
        // Only the number is captured and the shop is looked up again when the reward comes, so
        // the callback holds no pointer to this object.
        PlayRewardedVideo([number] { With<ShiWuTili>([number](auto& shop) { shop.HalfPricePaid(number); }); });
    }
    SaveUnlessDeveloping(d);
}

// The number was taken from an article already found in the table, so the lookup below is used
// without a null check. Record also sets data for ApplyEffect.
void ShiWuTili::HalfPricePaid(int number) {
    PlayerData* record = Record();
    if (!record) return;
    PlayerData& d = *record;
    const double price = FindShopArticle(number)->halfPrice;
    d.Money -= price;  // the cash was tested when the video started
    RecordMoney(d, MoneyCategory::Shop, -price);
    RedrawTopBar();
    ApplyEffect(number);
}

// Only switches owned pieces on, apart from the computers, which exclude each other. If both
// computer flags were set, the desktop would win, as the later call hides the laptop.
void ShiWuTili::ShowOwnedFurniture(const PlayerData& d) {
    if (d.bijibendiannao_YesNo) ShowComputer(bijibendiannao_image);
    if (d.xianshiqidiannao_YesNo) ShowComputer(xianshiqidiannao_image);
    if (d.dianshiji_YesNo) SetActive(dianshiji_image, true);
    if (d.naozhong_YesNo) SetActive(naozhong_image, true);
    if (d.penzai_YesNo) SetActive(penzai_image, true);
}

int StaminaCap(const PlayerData& d) { return d.naozhong_YesNo ? 300 : 100; }

void RestOvernight(PlayerData& d) {
    if (!d.penzai_YesNo) return;
    // Adds first and limits afterwards: 95 becomes 105 and is cut to 100 without the alarm clock.
    // The saturating sum keeps a huge value from overflowing before the cut.
    d.PlayerTiLi_Current = SaturatingAdd(d.PlayerTiLi_Current, 10);
    const int cap = StaminaCap(d);
    if (d.PlayerTiLi_Current > cap) d.PlayerTiLi_Current = cap;
    With<TiLiTiao>([&d](auto& c) {
        c.UpdataBar(static_cast<float>(d.PlayerTiLi_Current), d.PlayerTiLi_Max);
        c.Tili();
    });
}

// Shows one computer and hides the others. Its callers pass the laptop or the desktop, so
// taishijidiannao_image is hidden by every call.
void ShiWuTili::ShowComputer(GameObject* shown) {
    for (GameObject* o : {bijibendiannao_image, xianshiqidiannao_image, taishijidiannao_image})
        SetActive(o, o == shown);
}

void ShiWuTili::RedrawStamina() {
    With<TiLiTiao>([&](auto& bar) {
        bar.UpdataBar(static_cast<float>(data->PlayerTiLi_Current), data->PlayerTiLi_Max);
        bar.Tili();
    });
}

// Expects the price to be paid already and does not test cash. It changes the record, the room and
// the shop's covers together, then closes the dialog.
void ShiWuTili::ApplyEffect(int number) {
    PlayerData& d = *data;
    Sound::PlayEffect(sounds::Purchase);
    switch (number) {
        case 1:
        case 2:
        case 3: {
            // The article number sets the gain: 10, 20 or 30. With 85 stamina and a cap of 100,
            // article 3 gives 115, which is cut to 100.
            d.PlayerTiLi_Current += 10 * number;
            const int cap = StaminaCap(d);
            if (d.PlayerTiLi_Current > cap) d.PlayerTiLi_Current = cap;
            RedrawStamina();
            break;
        }
        case 4:
            d.bijibendiannao_YesNo = true;
            // A laptop replaces any desktop, so both desktop flags are cleared.
            d.xianshiqidiannao_YesNo = false;
            d.xianshiqidiannao_YesNo2 = false;
            ShowComputer(bijibendiannao_image);
            SetActive(bijibendiannao_zudang, true);
            break;
        case 5:
        case 10:
            d.xianshiqidiannao_YesNo = true;
            d.bijibendiannao_YesNo = false;
            // Assigned in both cases, so buying number 5 clears the flag of the second desktop.
            d.xianshiqidiannao_YesNo2 = number == 10;
            ShowComputer(xianshiqidiannao_image);
            // A desktop covers the laptop's button too, matching what OpenShop lays on.
            SetActive(bijibendiannao_zudang, true);
            SetActive(xianshiqidiannao_zudang, true);
            if (number == 10) SetActive(xianshiqidiannao_zudang2, true);
            break;
        case 6:
            d.dianshiji_YesNo = true;
            SetActive(dianshiji_image, true);
            SetActive(jiadian_zudang, true);
            break;
        case 7:
            // Fills the stamina completely instead of adding to it. The 300 here has to agree with
            // StaminaCap, which returns the same figure once the flag is set.
            d.PlayerTiLi_Current = 300;
            d.PlayerTiLi_Max = 300;
            d.naozhong_YesNo = true;
            RedrawStamina();  // otherwise the bar kept showing the old number until the next redraw
            SetActive(naozhong_image, true);
            SetActive(shizhong_zudang, true);
            break;
        case 8:
            d.penzai_YesNo = true;
            SetActive(penzai_image, true);
            SetActive(zhuangshi_zudang, true);
            break;
        // Returns past HideDialog, so a number without an effect leaves the dialog open.
        default: return;
    }
    HideDialog();
}
