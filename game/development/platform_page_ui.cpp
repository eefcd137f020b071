// The platform page: four platform cards (one group), their locks, the permit toggle, next step.
#include <algorithm>
#include <string>

#include "game/core/language.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/development/development_panels.h"
#include "game/development/development_ui_parts.h"
#include "game/development/permit.h"
#include "game/development/platforms.h"

namespace {
constexpr float kPageW = 900, kPageH = 560;
// Four cards of 198 with gaps of 16, starting at x = 24, end at 864 and so fit the page width of
// 900.
constexpr float kCardW = 198, kCardH = 250, kCardY = 96;

// A card's player base: in ten thousands from 10000 on ("玩家 5万"), English in thousands ("50K players").
std::string PlayerBaseText(int players) {
    // Below 10000 the exact number is shown, so 1000 stays "1000". From there on both figures go
    // to the text, and each language uses its own: 100000 passes 10 and 100.
    if (players < 10000) return Tr("Dev_CardPlayers", {std::to_string(players)});
    return Tr("Dev_CardPlayersTenThousands", {WholeNumber(players / 10000.0), WholeNumber(players / 1000.0)});
}

// A dimmed cover with a lock and its reason over `rect`; it takes the clicks meant for what lies under it, and
// says in its tooltip how to open it. On a card the lock sits over the picture; on a low row it sits at the
// right end, leaving the row readable.
GameObject* Lock(GameObject* parent, const std::string& name, Rect rect, const std::string& reason,
                 const std::string& howToOpen) {
    GameObject* lock = ui::Panel(parent, name, rect, ui::palette::Backdrop, 10);
    ui::SetTooltip(lock, howToOpen);
    // The height alone picks the layout: a platform card (250) counts as tall, the permit row (76)
    // does not.
    const bool tall = rect.h > 120;
    // On a card the chip would be 198 - 24 = 174 wide, so the cap of 150 applies.
    const float icon = tall ? 52 : 36, chipW = tall ? std::min(rect.w - 24, 150.0f) : 100, chipH = 28;
    // On the 412 by 76 permit row the icon lands at x = 412 - 36 - 14 = 362, and the chip to its
    // left at 362 - 100 - 8 = 254. Both are centred vertically.
    const Rect iconRect =
        tall ? Rect{(rect.w - icon) / 2, 30, icon, icon} : Rect{rect.w - icon - 14, (rect.h - icon) / 2, icon, icon};
    const Rect chipRect = tall ? Rect{(rect.w - chipW) / 2, 30 + icon + 4, chipW, chipH}
                               : Rect{iconRect.x - chipW - 8, (rect.h - chipH) / 2, chipW, chipH};
    ui::Picture(lock, "Icon", iconRect, "Icons/lock");
    GameObject* chip = ui::Panel(lock, "Chip", chipRect, ui::palette::TopBar.WithAlpha(0.9f), chipH / 2);
    ui::Label(chip, "Reason", {0, 0, chipW, chipH}, reason, ui::type::Small, Colors::White, TextAlign::Center);
    return lock;
}

// Builds the card for row `i` of kPlatforms. The index gives the letter used in both the toggle's
// name and its picture, so 0 becomes "Pingtai_A" and "Platforms/A"; reordering the rows would pair
// platforms with other pictures.
Toggle* PlatformCard(GameObject* page, const PlatformRow& row, int i, ToggleGroup* group) {
    const char letter = static_cast<char>('A' + i);
    const Rect rect{24 + i * (kCardW + 16), kCardY, kCardW, kCardH};
    Toggle* t =
        ui::MakeToggle(page, std::string("Pingtai_") + letter, rect, LanguageController::GetLocalT(row.key), group);
    GameObject* card = t->gameObject();
    Text* name = ui::LabelOf(t);
    // Moves the toggle's own label below the picture, which ends at y = 14 + 110 = 124.
    name->gameObject()->rect = {0, 132, kCardW, 34};
    name->size = ui::type::Title;
    auto* picture = ui::Picture(card, "Picture", {24, 14, kCardW - 48, 110}, std::string("Platforms/") + letter);
    picture->rounding = 10;
    ui::Label(card, "Players", {0, 172, kCardW, 26}, PlayerBaseText(row.APlayerNum), ui::type::Small,
              ui::palette::SoftInk, TextAlign::Center);
    // The share is stored as a fraction: 0.15 is passed to the text as 15.
    ui::Label(card, "Share", {0, 200, kCardW, 26}, Tr("Dev_CardShare", {WholeNumber(row.PingTaiFeiYong * 100)}),
              ui::type::Small, ui::palette::SoftInk, TextAlign::Center);
    return t;
}
}  // namespace

// Builds the page and wires two components that share its toggles: PingTai records the choice and
// handles the next step, while PingTaiShow works the locks. Everything starts in the locked state;
// PingTaiShowpanduan has to run to bring locks, permit count and apply button in line with the
// record.
void BuildPlatformPage(GameObject* parent, const DevelopmentControllers& c) {
    PanelOpenClose& pages = *c.pages;
    ui::Modal modal = ui::MakeSplitModal(parent, "PlatformPage", kPageW, kPageH, Tr("Dev_PlatformPageTitle"));
    modal.Keep("PingTaiXuanZe", pages.PingTaiXuanZe, "Beijing", pages.Beijing);
    GameObject* page = modal.panel;
    ui::CloseButton(page)->onClick.Add(c.starter, "GameStartOpenCloseButton.CloseGameStartPanelShow",
                                       &GameStartOpenCloseButton::CloseGameStartPanelShow);
    ui::Label(page, "Subtitle", {ui::Pad, 56, kPageW - 2 * ui::Pad, 28}, Tr("Dev_PlatformSubtitle"), ui::type::Small,
              ui::palette::SoftInk, TextAlign::Center);

    auto* platform = page->AddComponent<PingTai>();
    auto* show = page->AddComponent<PingTaiShow>();
    auto* group = page->AddComponent<ToggleGroup>();
    Toggle* cards[4];
    for (int i = 0; i < 4; ++i) {
        cards[i] = PlatformCard(page, kPlatforms[i], i, group);
        // All four cards share one handler without an index, because PingTai_SuanFa reads every
        // toggle again to find the one that is on.
        cards[i]->onValueChanged.Add(platform, "PingTai.PingTai_SuanFa", &PingTai::PingTai_SuanFa);
    }
    // The order matters: PingTai_SuanFa pairs toggles A to D with rows 0 to 3 of kPlatforms.
    platform->Pingtai_A = cards[0];
    platform->Pingtai_B = cards[1];
    platform->Pingtai_C = cards[2];
    platform->Pingtai_D = cards[3];
    // PingTaiShow receives only the two toggles whose locks it can lift; neither of its methods
    // touches platform D.
    show->Pingtai_B = cards[1];
    show->Pingtai_C = cards[2];
    // Has to stay the same formula as in PlatformCard, or the locks no longer cover their cards.
    auto cardRect = [](int i) { return Rect{24 + i * (kCardW + 16), kCardY, kCardW, kCardH}; };
    show->PingTai_B_Suoding =
        Lock(page, "PingTai_B_Suoding", cardRect(1), Tr("Dev_LockNeedsCompany"), Tr("Dev_LockNeedsCompanyTip"));
    show->PingTai_C_Suoding =
        Lock(page, "PingTai_C_Suoding", cardRect(2), Tr("Dev_LockNeedsPermit"), Tr("Dev_LockNeedsPermitTip"));
    show->PingTai_D_Suoding =
        Lock(page, "PingTai_D_Suoding", cardRect(3), Tr("Dev_LockClosed"), Tr("Dev_LockClosedTip"));
    // Matches the locks just placed. B is freed once the player has a company, C by the permit
    // toggle together with a company; A can be chosen from the start.
    cards[1]->interactable = cards[2]->interactable = cards[3]->interactable = false;

    // The permit row: use a permit for this title, how many are held, apply for one.
    const float rowY = kCardY + kCardH + 24;
    // The row starts at y = 96 + 250 + 24 = 370, and its lock below uses the same rectangle.
    Toggle* banhao = ui::MakeToggle(page, "banhao", {24, rowY, 412, 76}, Tr("Dev_UsePermit"));
    ui::LabelOf(banhao)->gameObject()->rect = {64, 6, 240, 36};
    ui::LabelOf(banhao)->align = TextAlign::Left;
    ui::Picture(banhao->gameObject(), "Icon", {14, 18, 40, 40}, "Icons/permit");
    ui::Label(banhao->gameObject(), "Caption", {64, 40, 120, 28}, Tr("Dev_PermitsHeld"), ui::type::Small,
              ui::palette::SoftInk);
    // The "0" is a starting text; PingTaiShowpanduan writes the record's count.
    show->BanHaoNumText = ui::Label(banhao->gameObject(), "BanHaoNum", {150, 36, 80, 32}, "0", ui::type::Body);
    // Switching the permit on or off opens or closes platform C straight away, before any permit
    // is spent.
    banhao->onValueChanged.Add(show, "PingTaiShow.Pingtaishow_banhao", &PingTaiShow::Pingtaishow_banhao);
    banhao->interactable = false;
    // Both components need this toggle: PingTai reads it in Xiayibu to spend a permit, PingTaiShow
    // to decide on platform C's lock.
    platform->banhao = banhao;
    show->banhao = banhao;
    show->BanHao_Suo = Lock(page, "BanHao_Suo", {24, rowY, 412, 76}, Tr("Dev_NoPermit"), Tr("Dev_NoPermitTip"));
    Button* apply = ui::MakeButton(page, "ShenqingBanhao", {452, rowY + 10, 190, 56}, Tr("Dev_ApplyForPermit"),
                                   ui::ButtonStyle::Secondary);
    // Opens the same dialog as the room card's button, through the same controller, so the rule of
    // one pending application holds here too.
    apply->onClick.Add(c.permit, "shenqingbanhao.openShenqingbanhaoPanel", &shenqingbanhao::openShenqingbanhaoPanel);
    show->shenqingButton = apply;
    ui::SetTooltip(apply->gameObject(), ApplyForPermitTip());
    ui::Label(page, "PermitNote", {660, rowY + 8, 220, 60}, Tr("Dev_PermitNote"), ui::type::Small,
              ui::palette::SoftInk);

    GameObject* hint = ui::Label(page, "Tishi", {24, kPageH - 76, 520, 52}, Tr("Dev_ChoosePlatformFirst"),
                                 ui::type::Body, ui::palette::Shortfall)
                           ->gameObject();
    // Hidden until Xiayibu is pressed with no platform chosen; PingTai_SuanFa hides it again once
    // one is on.
    hint->SetActive(false);
    platform->Tishi = hint;
    pages.Tishi = hint;
    Button* next = ui::MakeButton(page, "Xiayibu", {kPageW - 24 - 200, kPageH - 80, 200, 60}, Tr("Dev_NextStep"));
    next->onClick.Add(platform, "PingTai.Xiayibu", &PingTai::Xiayibu);
    // Panel and backdrop are separate objects in this split modal, so Xiayibu needs both to close
    // the page.
    platform->pingtai = page;
    platform->pingtaiback = modal.backdrop;
}
