/*
 * Builds the partner windows and binds their controls to two script objects. BuildPartnerUi puts
 * one QingLvOpenClose on the bottom button, and the three builders store the widgets they make in
 * its fields, so that its methods can later fill and show them. The break-up button carries a
 * Fenshou of its own, which is given the partner panel and the confirmation. The QingLvOpenClose
 * has to exist before the builders run, because they write to its fields and take the portraits
 * from its paths.
 */
#include "game/household/partner_ui.h"

#include "game/core/language.h"
#include "game/core/pause.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/household/partner.h"
#include "game/household/partner_breakup.h"

namespace {
// A choice card: the portrait and the kind; its cover lies over it as a sibling while a condition is unmet.
Button* ChoiceCard(GameObject* panel, const char* name, Rect rect, const std::string& portrait,
                   const std::string& label, GameObject*& cover) {
    // The button sits on the card itself, and its contents are placed from the card's width: at
    // 280 wide the portrait back is 240 square and ends at y 256, and the label runs from y 264 to
    // 304, inside a height of 320.
    GameObject* card = ui::Panel(panel, name, rect, ui::palette::Panel);
    card->GetComponent<Image>()->outlineColor = ui::palette::PanelEdge;
    card->GetComponent<Image>()->outlineWidth = 2;
    auto* button = card->AddComponent<Button>();
    ui::NoClicks(ui::Panel(card, "PortraitBack", {20, 16, rect.w - 40, rect.w - 40}, ui::palette::Card, 14));
    ui::Picture(card, "Portrait", {28, 24, rect.w - 56, rect.w - 56}, portrait);
    ui::Label(card, "Text", {0, rect.w - 16, rect.w, 40}, label, ui::type::Title, ui::palette::Ink, TextAlign::Center);
    // The cover is a child of the panel, not of the card, with the same rectangle, so it can be
    // switched without touching the card. The parameter is a reference to the caller's pointer, so
    // this assignment fills the field of QingLvOpenClose directly.
    cover = ui::Panel(panel, std::string("Chuangjian_") + name, rect, ui::palette::Ink.WithAlpha(0.55f));
    ui::Label(cover, "Text", {0, 0, rect.w, rect.h}, Tr("Home_PartnerLocked"), ui::type::Title, Colors::White,
              TextAlign::Center);
    ui::SetTooltip(cover, Tr("Home_PartnerLockedTip"));
    cover->SetActive(false);
    return button;
}

// Lays out three condition rows above the two choice cards. The rows start without text, since
// what they say depends on the player's record, which is not read while building.
void BuildConditionsPanel(GameSceneLayers& layers, QingLvOpenClose& partner) {
    constexpr float w = 820, h = 600, rowW = w - 80;
    ui::Modal m = ui::MakeSplitModal(layers.panels, "PartnerWindow", w, h, Tr("Home_PartnerFindTitle"));
    m.panel->AddComponent<ManagementPanel>();  // the game may stand still while it is open
    m.Keep("QinglvPanel", partner.QinglvPanel, "QinglvPanel_background", partner.QinglvPanel_background);
    GameObject* p = m.panel;
    ui::CloseButton(p)->onClick.Add(&partner, "QingLvOpenClose.CloseQinglvPanel", &QingLvOpenClose::CloseQinglvPanel);
    ui::Label(p, "About", {40, 58, rowW, 30}, Tr("Home_PartnerAbout"), ui::type::Small, ui::palette::SoftInk,
              TextAlign::Center);
    // Rows are 46 high and start 52 apart, so the last one ends at y 248 and leaves 16 before the
    // cards at y 264.
    partner.youmeiyougongsi = ui::IconRow(p, "youmeiyougongsi", {40, 98, rowW, 46}, "Icons/company", "");
    partner.youmeiyouwubaiwan = ui::IconRow(p, "youmeiyouwubaiwan", {40, 150, rowW, 46}, "Icons/money", "");
    partner.youmeiyoujiqiao = ui::IconRow(p, "youmeiyoujiqiao", {40, 202, rowW, 46}, "Icons/study", "");

    constexpr float cardW = 280, cardH = 320, gap = 60, cardY = 264;
    // Centres the pair: (820 - 2 * 280 - 60) / 2 = 100, so the cards start at x 100 and 440, and
    // the second ends at 720, 100 short of the right edge.
    const float x0 = (w - 2 * cardW - gap) / 2;
    partner.nvpengyou = ChoiceCard(p, "nvpengyou", {x0, cardY, cardW, cardH}, partner.nvpnegyoua, Tr("Home_Girlfriend"),
                                   partner.Chuangjian_nvpengyou);
    partner.nvpengyou->onClick.Add(&partner, "QingLvOpenClose.OpenQinglv_shezhiName_nvpengyou",
                                   &QingLvOpenClose::OpenQinglv_shezhiName_nvpengyou);
    partner.nanpengyou = ChoiceCard(p, "nanpengyou", {x0 + cardW + gap, cardY, cardW, cardH}, partner.nanpengyoua,
                                    Tr("Home_Boyfriend"), partner.Chuangjian_nanpengyou);
    partner.nanpengyou->onClick.Add(&partner, "QingLvOpenClose.OpenQinglv_shezhiName_nanpengyou",
                                    &QingLvOpenClose::OpenQinglv_shezhiName_nanpengyou);
}

// One dialog serves both kinds of partner, which is why its title widget is kept along with the
// entry and the hint.
void BuildNamingPanel(GameSceneLayers& layers, QingLvOpenClose& partner) {
    ui::NameDialog d = ui::MakeNameDialog(layers.panels, "PartnerNaming", Tr("Home_PartnerNameTitle"),
                                          Tr("Home_PartnerNameLimit"), 8, Tr("Home_PartnerNameEmpty"));
    d.modal.Keep("ShezhiQinglvNamepanel", partner.ShezhiQinglvNamepanel, "ShezhiQinglvNamepanel_back",
                 partner.ShezhiQinglvNamepanel_back);
    d.input->gameObject()->name = "QingLv_Name";
    partner.QingLv_Name = d.input;
    partner.NameHint = d.hint;
    // The title is found by name: the dialog's panel needs a child called Title with a Text on it,
    // since neither lookup is checked.
    partner.NamingTitle = d.modal.panel->FindChild("Title")->GetComponent<Text>();
    d.confirm->onClick.Add(&partner, "QingLvOpenClose.Qinglvname", &QingLvOpenClose::Qinglvname);
    d.cancel->onClick.Add(&partner, "QingLvOpenClose.CloseNamePanel", &QingLvOpenClose::CloseNamePanel);
}

// Splits the window into two columns: the portrait on the left and, from x 360, the figures in a
// column 820 - 360 - 30 = 430 wide.
void BuildPartnerPanel(GameSceneLayers& layers, QingLvOpenClose& partner) {
    constexpr float w = 820, h = 560, right = 360, rightW = w - right - 30;
    ui::Modal m = ui::MakeSplitModal(layers.panels, "PartnerScreen", w, h, "");
    m.panel->AddComponent<ManagementPanel>();  // the game may stand still while it is open
    m.Keep("Qinglv_Panel_show", partner.Qinglv_Panel_show, "Qinglv_Panel_show_back", partner.Qinglv_Panel_show_back);
    GameObject* p = m.panel;
    // The conditions panel's close control is bound to the same method, so that method has to work
    // whichever of the two windows is open.
    ui::CloseButton(p)->onClick.Add(&partner, "QingLvOpenClose.CloseQinglvPanel", &QingLvOpenClose::CloseQinglvPanel);

    ui::NoClicks(ui::Panel(p, "PortraitBack", {30, 30, 300, 300}, ui::palette::Card, 16));
    // The girlfriend's portrait is only the starting picture; the kind is not known while
    // building.
    partner.qinglv = ui::Picture(p, "qinglv", {40, 40, 280, 280}, partner.nvpnegyoua);
    partner.QinglvKind =
        ui::Label(p, "QinglvKind", {30, 340, 300, 36}, "", ui::type::Body, ui::palette::SoftInk, TextAlign::Center);
    Text* when = ui::Label(p, "WhenCharged", {30, 392, 300, 72}, Tr("Home_PartnerWhenCharged"), ui::type::Small,
                           ui::palette::SoftInk, TextAlign::Center);
    when->wrap = true;

    partner.QinglvName_Show = ui::Label(p, "QinglvName_Show", {right, 28, rightW - 60, 46}, "", ui::type::Title);
    ui::Label(p, "LevelCaption", {right, 88, 120, 26}, Tr("Home_PartnerLevelCaption"), ui::type::Small,
              ui::palette::SoftInk);
    ui::Label(p, "LevelPrefix", {right, 114, 40, 44}, "Lv.", ui::type::Body);
    partner.QinglvLevel = ui::Label(p, "QinglvLevel", {right + 38, 110, 80, 48}, "0", 36);
    // The experience block takes what the level leaves of the column: it starts at x 490 and is
    // 300 wide. The bar gets 190 of that and ends at 680, and the current figure starts at 686.
    const float xpX = right + 130, xpW = rightW - 130;
    ui::Label(p, "XpCaption", {xpX, 88, xpW, 26}, Tr("Home_PartnerXpCaption"), ui::type::Small, ui::palette::SoftInk);
    partner.qinglvjingyantiao = ui::ProgressBar(p, "qinglvjingyantiao", {xpX, 128, xpW - 110, 20}, ui::palette::Accent);
    partner.QinglvjingyantiaoText = ui::Label(p, "QinglvjingyantiaoText", {xpX + xpW - 104, 118, 50, 36}, "0",
                                              ui::type::Body, ui::palette::Ink, TextAlign::Right);
    partner.QinglvjingyantiaoMax = ui::Label(p, "QinglvjingyantiaoMax", {xpX + xpW - 50, 118, 56, 36}, "/ 100",
                                             ui::type::Small, ui::palette::SoftInk);

    partner.maigeyuehaofei =
        ui::IconRow(p, "maigeyuehaofei", {right, 176, rightW, 56}, "Icons/money", "", Tr("Home_PartnerUpkeepUnit"));
    partner.Money = ui::IconRow(p, "Money", {right, 242, rightW, 56}, "Icons/money", "", Tr("Home_PartnerCash"));
    // Both figures come from the constants in partner.h, as does the price on the button below, so
    // a changed price or upkeep shows up here without editing the texts.
    Text* how = ui::Label(
        p, "HowToGrow", {right, 312, rightW, 80},
        Tr("Home_PartnerHowToGrow", {CompactFigure(kPartnerLevelPrice), CompactFigure(kPartnerUpkeepPerLevel)}),
        ui::type::Small, ui::palette::SoftInk);
    how->wrap = true;

    ui::MakeButton(p, "shengji", {right, 470, 260, 62},
                   Tr("Home_PartnerDateButton", {CompactFigure(kPartnerLevelPrice)}))
        ->onClick.Add(&partner, "QingLvOpenClose.shengji", &QingLvOpenClose::shengji);
    // Fills the rest of the row: it starts at x 636, 16 after the neighbouring button ends at 620,
    // and is 430 - 276 = 154 wide.
    Button* breakUp = ui::MakeButton(p, "fenshou", {right + 276, 470, rightW - 276, 62},
                                     Tr("Home_PartnerBreakUpButton"), ui::ButtonStyle::Neutral);
    // Fenshou gets this window's panel and backdrop, because a confirmed break-up has to close the
    // partner panel as well as the confirmation.
    auto* fenshou = breakUp->gameObject()->AddComponent<Fenshou>();
    fenshou->qinglvpanel = m.panel;
    fenshou->qinglvpanel_back = m.backdrop;
    breakUp->onClick.Add(fenshou, "Fenshou.fenshou", &Fenshou::fenshou);

    ui::ConfirmDialog c =
        ui::MakeConfirmDialog(layers.panels, "PartnerBreakUp", Tr("Home_PartnerBreakUpTitle"),
                              Tr("Home_PartnerBreakUpAsk"), Tr("Home_PartnerBreakUpConfirm"), Tr("Home_NotNow"));
    // The confirmation's objects go into Fenshou's fields, so Fenshou must already have been added
    // when this runs.
    c.modal.Keep("querenfenshoupanel", fenshou->querenfenshoupanel, "querenfenshoupanel_back",
                 fenshou->querenfenshoupanel_back);
    c.confirm->onClick.Add(fenshou, "Fenshou.querenfenshou", &Fenshou::querenfenshou);
    c.cancel->onClick.Add(fenshou, "Fenshou.quxiaofenshou", &Fenshou::quxiaofenshou);
}
}  // namespace

void BuildPartnerUi(GameSceneLayers& layers) {
    Button* button =
        layers.AddBottomButton("PartnerButton", "Icons/partner", Tr("Home_PartnerButton"), Tr("Home_PartnerButtonTip"));
    auto* partner = button->gameObject()->AddComponent<QingLvOpenClose>();
    button->onClick.Add(partner, "QingLvOpenClose.openQinglvpanel", &QingLvOpenClose::openQinglvpanel);
    BuildConditionsPanel(layers, *partner);
    BuildNamingPanel(layers, *partner);
    BuildPartnerPanel(layers, *partner);
}
