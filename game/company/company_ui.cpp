/*
 * Builds the company's bottom-bar button, its founding screen, naming dialog, company screen and
 * closing confirmation, and connects them to the three classes that run them. BuildCompanyUi first
 * makes the GongsiJiaoben and GongSiOpenClose objects, then passes both to each builder, which
 * stores widget pointers in their fields and binds buttons to their methods. Several widgets are
 * stored in both objects, because one opens a screen and the other updates or leaves it. Texts
 * that depend on the record start blank or with a placeholder until those classes fill them.
 */
#include "game/company/company_ui.h"

#include <string>

#include "game/company/company.h"
#include "game/company/company_button.h"
#include "game/company/company_closing.h"
#include "game/core/language.h"
#include "game/core/pause.h"
#include "game/core/ui_kit.h"

namespace {
constexpr const char* kOffice = "Company/office";

// The office picture on a card, left in both screens.
void OfficePicture(GameObject* panel, Rect card) {
    // The card only frames the picture and is kept from taking clicks.
    ui::NoClicks(ui::Panel(panel, "OfficeBack", card, ui::palette::Card, 16));
    // The width serves as the height too, which keeps the picture square: on a card of 270 by 300
    // it is 250 by 250, with 10 units free above and 40 below.
    ui::Picture(panel, "Office", {card.x + 10, card.y + 10, card.w - 20, card.w - 20}, kOffice);
}

void BuildFoundingScreen(GameSceneLayers& layers, GongSiOpenClose& opener, GongsiJiaoben& company) {
    // The right column starts at 330, past the office card that ends at 300, and is 780 - 330 - 30
    // = 420 wide.
    constexpr float w = 780, h = 530, right = 330, rightW = w - right - 30;
    ui::Modal m = ui::MakeSplitModal(layers.panels, "CompanyWindow", w, h, Tr("Company_FoundTitle"));
    m.panel->AddComponent<ManagementPanel>();  // the game may stand still while it is open
    // The panel and its backdrop are separate objects, and both go into the opener's fields so
    // that it can switch them together.
    m.Keep("GongSiPanel", opener.GongSiPanel, "GongsiBackGround", opener.GongsiBackGround);
    // The same two objects are given to the company as well, since Gongsiname switches them off
    // once the company is founded.
    company.Meiyouchuangjiangongsi = m.panel;
    company.meiyouchuangjiangongsi_backgroud = m.backdrop;
    GameObject* p = m.panel;
    ui::CloseButton(p)->onClick.Add(&opener, "GongSiOpenClose.CloseGongsiPanel", &GongSiOpenClose::CloseGongsiPanel);

    OfficePicture(p, {30, 76, 270, 300});
    ui::Label(p, "Lead", {right, 74, rightW, 34}, Tr("Company_Lead"));
    Text* about =
        ui::Label(p, "About", {right, 112, rightW, 92}, Tr("Company_About"), ui::type::Small, ui::palette::SoftInk);
    about->wrap = true;
    ui::Label(p, "ConditionsCaption", {right, 212, rightW, 26}, Tr("Company_Requirements"), ui::type::Small,
              ui::palette::SoftInk);
    // The three rows start without text; tiaojian writes the current and needed figures when the
    // screen opens.
    company.zuopin = ui::IconRow(p, "zuopin", {right, 242, rightW, 44}, "Icons/develop", "");
    company.fans = ui::IconRow(p, "fans", {right, 292, rightW, 44}, "Icons/fans", "");
    company.money = ui::IconRow(p, "money", {right, 342, rightW, 44}, "Icons/money", "");

    company.chuangjiangongsi_button =
        ui::MakeButton(p, "chuangjiangongsi_button", {(w - 300) / 2, 410, 300, 60}, Tr("Company_FoundTitle"));
    // This button only opens the naming dialog. The company is founded when the name is confirmed
    // there.
    company.chuangjiangongsi_button->onClick.Add(&opener, "GongSiOpenClose.gongsiname_jiemian",
                                                 &GongSiOpenClose::gongsiname_jiemian);
    ui::SetTooltip(company.chuangjiangongsi_button->gameObject(), Tr("Company_FoundTip"));
    company.chuangjiangongsi = ui::Label(p, "chuangjiangongsi", {0, 478, w, 30}, Tr("Company_NotYet"), ui::type::Small,
                                         ui::palette::Shortfall, TextAlign::Center)
                                   ->gameObject();
    // Hidden until tiaojian has tested the conditions.
    company.chuangjiangongsi->SetActive(false);
}

void BuildNamingDialog(GameSceneLayers& layers, GongSiOpenClose& opener, GongsiJiaoben& company) {
    ui::NameDialog d = ui::MakeNameDialog(layers.panels, "CompanyNaming", Tr("Company_NamingTitle"),
                                          Tr("Company_NamePlaceholder"), 12, Tr("Company_NameMissing"));
    d.modal.Keep("gongsiname_panle", opener.gongsiname_panle, "gongsiname_panle_back", opener.gongsiname_panle_back);
    company.gongsiname_panel = d.modal.panel;
    company.gongsiname_panel_backgroud = d.modal.backdrop;
    d.input->gameObject()->name = "GongSiName";
    company.GongSiName = d.input;
    // Both classes share one hint: the opener hides it when the dialog opens, so a complaint from
    // an earlier attempt is gone, and the company passes it along when it checks the typed name.
    opener.NameHint = company.NameHint = d.hint;
    d.confirm->onClick.Add(&company, "GongsiJiaoben.Gongsiname", &GongsiJiaoben::Gongsiname);
    // Cancelling closes only the naming dialog, and the founding screen behind it stays open.
    d.cancel->onClick.Add(&opener, "GongSiOpenClose.CloseNamePanel", &GongSiOpenClose::CloseNamePanel);
}

// A bonus card: its name, the current bonus in large type and the bonus of the next level.
void BonusCard(GameObject* panel, const char* name, Rect rect, const std::string& caption, Text*& now, Text*& next) {
    // The two text pointers are passed by reference, so the card fills the caller's fields
    // directly.
    GameObject* card = ui::Panel(panel, name, rect, ui::palette::Card, 14);
    ui::NoClicks(card);
    ui::Label(card, "Caption", {16, 10, rect.w - 32, 28}, caption, ui::type::Small, ui::palette::SoftInk);
    // The object names are built from the card's name: "gongsi_fensi" gives "gongsi_fensi_num" and
    // "gongsi_fensi_num_next".
    now = ui::Label(card, std::string(name) + "_num", {16, 40, rect.w - 32, 50}, "", 40, ui::palette::Accent);
    ui::Label(card, "NextCaption", {16, 98, 90, 30}, Tr("Company_NextLevel"), ui::type::Small, ui::palette::SoftInk);
    next = ui::Label(card, std::string(name) + "_num_next", {100, 96, rect.w - 116, 32}, "", ui::type::Body);
}

void BuildCompanyScreen(GameSceneLayers& layers, GongSiOpenClose& opener, GongsiJiaoben& company) {
    constexpr float w = 800, h = 560, right = 330, rightW = w - right - 30;
    ui::Modal m = ui::MakeSplitModal(layers.panels, "CompanyScreen", w, h, "");
    m.panel->AddComponent<ManagementPanel>();  // the game may stand still while it is open
    m.Keep("gongsizhujiemian", opener.gongsizhujiemian, "gongsizhujiemian_background",
           opener.gongsizhujiemian_background);
    // Gongsiname opens this screen itself after a founding, without going through the opener, and
    // so needs the panel and the backdrop too.
    company.GongSiPanel = m.panel;
    company.GongSiPanelbackground = m.backdrop;
    GameObject* p = m.panel;
    // Blank until a founding or ShowCompanyFigures writes the company's name; the 60 units on each
    // side keep the title clear of the close button.
    company.GongSiName_Show = ui::Label(p, "GongSiName_Show", {60, 14, w - 120, 40}, "", ui::type::Title,
                                        ui::palette::Ink, TextAlign::Center);
    ui::CloseButton(p)->onClick.Add(&opener, "GongSiOpenClose.CloseGongsiPanel", &GongSiOpenClose::CloseGongsiPanel);

    OfficePicture(p, {30, 72, 270, 300});

    // Level and experience.
    ui::Label(p, "LevelCaption", {right, 70, 100, 26}, Tr("Company_Level"), ui::type::Small, ui::palette::SoftInk);
    ui::Label(p, "LevelPrefix", {right, 96, 40, 44}, "Lv.", ui::type::Body, ui::palette::Ink);
    Text* level = ui::Label(p, "gongsi_level", {right + 38, 92, 70, 48}, "1", 36, ui::palette::Ink);
    // One text serves both classes. Each writes the level through ShownCompanyLevel, so they
    // cannot show different numbers for the same record.
    opener.Gongsi_level_show = company.gongsi_level = level;
    company.TopLevelNote = ui::Label(p, "TopLevelNote", {right, 136, 240, 20}, Tr("Company_TopLevel"), ui::type::Small,
                                     ui::palette::Secondary)
                               ->gameObject();
    // Gongsi_jingyan switches the note on from the top level onward.
    company.TopLevelNote->SetActive(false);
    // The experience block starts at 460 and is 440 - 130 = 310 wide; the bar takes 200 of that
    // and leaves the rest for the two numbers.
    const float xpX = right + 130, xpW = rightW - 130;
    ui::Label(p, "XpCaption", {xpX, 70, xpW, 26}, Tr("Company_Xp"), ui::type::Small, ui::palette::SoftInk);
    company.Gongsi_xp = ui::ProgressBar(p, "Gongsi_xp", {xpX, 110, xpW - 110, 20});
    // Right-aligned and ending 4 units before the maximum begins, so that the two texts read as
    // one figure, such as 40 / 100.
    company.jingyanNum = ui::Label(p, "jingyanNum", {xpX + xpW - 104, 100, 50, 36}, "0", ui::type::Body,
                                   ui::palette::Ink, TextAlign::Right);
    company.jingyanMax =
        ui::Label(p, "jingyanMax", {xpX + xpW - 50, 100, 56, 36}, "/ 100", ui::type::Small, ui::palette::SoftInk);

    opener.Guanlifei = ui::IconRow(p, "Guanlifei", {right, 156, rightW, 56}, "Icons/money", "", Tr("Company_FeeUnit"));

    // Two cards and one gap fill the right column exactly.
    const float cardW = (rightW - ui::Gap) / 2;
    BonusCard(p, "gongsi_xiaoliang", {right, 228, cardW, 144}, Tr("Company_SalesBonus"), opener.gongsi_xiaoliang_num,
              opener.gongsi_xiaoliang_num_next);
    BonusCard(p, "gongsi_fensi", {right + cardW + ui::Gap, 228, cardW, 144}, Tr("Company_FansBonus"),
              opener.gongsi_fensi_num, opener.gongsi_fensi_num_next);

    Text* how = ui::Label(p, "HowToGrow", {30, 392, w - 60, 60}, Tr("Company_HowToGrow"), ui::type::Small,
                          ui::palette::SoftInk);
    how->wrap = true;

    Button* close = ui::MakeButton(p, "Daobi", {30, 470, 220, 60}, Tr("Company_Close"), ui::ButtonStyle::Neutral);
    // The closing logic sits on the button's own object. It gets the screen's panel and backdrop
    // because queren switches both off after the confirmation.
    auto* daobi = close->gameObject()->AddComponent<Daobi>();
    daobi->gongsi = m.panel;
    daobi->gognsiback = m.backdrop;
    close->onClick.Add(daobi, "Daobi.dakaiquerenjiemian", &Daobi::dakaiquerenjiemian);

    ui::ConfirmDialog c =
        ui::MakeConfirmDialog(layers.panels, "CompanyCloseConfirm", Tr("Company_Close"), Tr("Company_CloseQuestion"),
                              Tr("Company_CloseConfirm"), Tr("Company_CloseCancel"));
    // Fills the fields that dakaiquerenjiemian and quxiao switch, so the confirmation is opened
    // and closed by the same component that resets the company.
    c.modal.Keep("querenpanel", daobi->querenpanel, "querenpanel_back", daobi->querenpanel_back);
    c.confirm->onClick.Add(daobi, "Daobi.queren", &Daobi::queren);
    c.cancel->onClick.Add(daobi, "Daobi.quxiao", &Daobi::quxiao);
}
}  // namespace

void BuildCompanyUi(GameSceneLayers& layers) {
    auto* company = layers.controllers->CreateChild("GongsiJiaoben")->AddComponent<GongsiJiaoben>();
    Button* button =
        layers.AddBottomButton("CompanyButton", "Icons/company", Tr("Company_Button"), Tr("Company_ButtonTip"));
    // The opener has to sit on the same object as the button: CompanyButton looks the button up
    // from the opener's object to let the company's notices open the screen.
    auto* opener = button->gameObject()->AddComponent<GongSiOpenClose>();
    button->onClick.Add(opener, "GongSiOpenClose.OpenGongsiPanel", &GongSiOpenClose::OpenGongsiPanel);
    // Without this link a founding would not refresh the fee and bonuses on the screen, and
    // CompanyButton would return null.
    company->gongsiOpenClose = opener;

    BuildFoundingScreen(layers, *opener, *company);
    BuildNamingDialog(layers, *opener, *company);
    BuildCompanyScreen(layers, *opener, *company);
}
