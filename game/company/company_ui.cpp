#include "game/company/company_ui.h"

#include "game/company/company.h"
#include "game/company/company_button.h"
#include "game/company/company_closing.h"
#include "game/core/pause.h"
#include "game/core/ui_kit.h"

namespace {
constexpr const char* kOffice = "Company/office";

// The office picture on a card, left in both screens.
void OfficePicture(GameObject* panel, Rect card) {
    ui::NoClicks(ui::Panel(panel, "OfficeBack", card, ui::palette::Card, 16));
    ui::Picture(panel, "Office", {card.x + 10, card.y + 10, card.w - 20, card.w - 20}, kOffice);
}

void BuildFoundingScreen(GameSceneLayers& layers, GongSiOpenClose& opener, GongsiJiaoben& company) {
    constexpr float w = 780, h = 530, right = 330, rightW = w - right - 30;
    ui::Modal m = ui::MakeSplitModal(layers.panels, "CompanyWindow", w, h, "创建公司");
    m.panel->AddComponent<ManagementPanel>();  // the game may stand still while it is open
    m.Keep("GongSiPanel", opener.GongSiPanel, "GongsiBackGround", opener.GongsiBackGround);
    company.Meiyouchuangjiangongsi = m.panel;
    company.meiyouchuangjiangongsi_backgroud = m.backdrop;
    GameObject* p = m.panel;
    ui::CloseButton(p)->onClick.Add(&opener, "GongSiOpenClose.CloseGongsiPanel", &GongSiOpenClose::CloseGongsiPanel);

    OfficePicture(p, {30, 76, 270, 300});
    ui::Label(p, "Lead", {right, 74, rightW, 34}, "成立属于你自己的游戏公司");
    Text* about = ui::Label(p, "About", {right, 112, rightW, 92},
                            "有了公司就能在橙子平台发行作品，持有版号时还能登上暴风平台。每部作品上市都会为公司积累"
                            "经验，公司等级越高，销量和粉丝加成越多，每月的管理费也越高。",
                            ui::type::Small, ui::palette::SoftInk);
    about->wrap = true;
    ui::Label(p, "ConditionsCaption", {right, 212, rightW, 26}, "创建条件", ui::type::Small, ui::palette::SoftInk);
    company.zuopin = ui::IconRow(p, "zuopin", {right, 242, rightW, 44}, "Icons/develop", "");
    company.fans = ui::IconRow(p, "fans", {right, 292, rightW, 44}, "Icons/fans", "");
    company.money = ui::IconRow(p, "money", {right, 342, rightW, 44}, "Icons/money", "");

    company.chuangjiangongsi_button =
        ui::MakeButton(p, "chuangjiangongsi_button", {(w - 300) / 2, 410, 300, 60}, "创建公司");
    company.chuangjiangongsi_button->onClick.Add(&opener, "GongSiOpenClose.gongsiname_jiemian",
                                                 &GongSiOpenClose::gongsiname_jiemian);
    ui::SetTooltip(company.chuangjiangongsi_button->gameObject(), "上面三个条件都达成（变成棕色）后才能创建公司");
    company.chuangjiangongsi = ui::Label(p, "chuangjiangongsi", {0, 478, w, 30}, "还有条件没有达成，继续加油吧！",
                                         ui::type::Small, ui::palette::Shortfall, TextAlign::Center)
                                   ->gameObject();
    company.chuangjiangongsi->SetActive(false);
}

void BuildNamingDialog(GameSceneLayers& layers, GongSiOpenClose& opener, GongsiJiaoben& company) {
    ui::NameDialog d =
        ui::MakeNameDialog(layers.panels, "CompanyNaming", "给公司起个名字", "最多12个字", 12, "请先输入公司的名字");
    d.modal.Keep("gongsiname_panle", opener.gongsiname_panle, "gongsiname_panle_back", opener.gongsiname_panle_back);
    company.gongsiname_panel = d.modal.panel;
    company.gongsiname_panel_backgroud = d.modal.backdrop;
    d.input->gameObject()->name = "GongSiName";
    company.GongSiName = d.input;
    opener.NameHint = company.NameHint = d.hint;
    d.confirm->onClick.Add(&company, "GongsiJiaoben.Gongsiname", &GongsiJiaoben::Gongsiname);
    d.cancel->onClick.Add(&opener, "GongSiOpenClose.CloseNamePanel", &GongSiOpenClose::CloseNamePanel);
}

// A bonus card: its name, the current bonus in large type and the bonus of the next level.
void BonusCard(GameObject* panel, const char* name, Rect rect, const char* caption, Text*& now, Text*& next) {
    GameObject* card = ui::Panel(panel, name, rect, ui::palette::Card, 14);
    ui::NoClicks(card);
    ui::Label(card, "Caption", {16, 10, rect.w - 32, 28}, caption, ui::type::Small, ui::palette::SoftInk);
    now = ui::Label(card, std::string(name) + "_num", {16, 40, rect.w - 32, 50}, "", 40, ui::palette::Accent);
    ui::Label(card, "NextCaption", {16, 98, 90, 30}, "下一级", ui::type::Small, ui::palette::SoftInk);
    next = ui::Label(card, std::string(name) + "_num_next", {100, 96, rect.w - 116, 32}, "", ui::type::Body);
}

void BuildCompanyScreen(GameSceneLayers& layers, GongSiOpenClose& opener, GongsiJiaoben& company) {
    constexpr float w = 800, h = 560, right = 330, rightW = w - right - 30;
    ui::Modal m = ui::MakeSplitModal(layers.panels, "CompanyScreen", w, h, "");
    m.panel->AddComponent<ManagementPanel>();  // the game may stand still while it is open
    m.Keep("gongsizhujiemian", opener.gongsizhujiemian, "gongsizhujiemian_background",
           opener.gongsizhujiemian_background);
    company.GongSiPanel = m.panel;
    company.GongSiPanelbackground = m.backdrop;
    GameObject* p = m.panel;
    company.GongSiName_Show = ui::Label(p, "GongSiName_Show", {60, 14, w - 120, 40}, "", ui::type::Title,
                                        ui::palette::Ink, TextAlign::Center);
    ui::CloseButton(p)->onClick.Add(&opener, "GongSiOpenClose.CloseGongsiPanel", &GongSiOpenClose::CloseGongsiPanel);

    OfficePicture(p, {30, 72, 270, 300});

    // Level and experience.
    ui::Label(p, "LevelCaption", {right, 70, 100, 26}, "公司等级", ui::type::Small, ui::palette::SoftInk);
    ui::Label(p, "LevelPrefix", {right, 96, 40, 44}, "Lv.", ui::type::Body, ui::palette::Ink);
    Text* level = ui::Label(p, "gongsi_level", {right + 38, 92, 70, 48}, "1", 36, ui::palette::Ink);
    opener.Gongsi_level_show = company.gongsi_level = level;
    company.TopLevelNote =
        ui::Label(p, "TopLevelNote", {right, 136, 240, 20}, "已达最高等级", ui::type::Small, ui::palette::Secondary)
            ->gameObject();
    company.TopLevelNote->SetActive(false);
    const float xpX = right + 130, xpW = rightW - 130;
    ui::Label(p, "XpCaption", {xpX, 70, xpW, 26}, "经验", ui::type::Small, ui::palette::SoftInk);
    company.Gongsi_xp = ui::ProgressBar(p, "Gongsi_xp", {xpX, 110, xpW - 110, 20});
    company.jingyanNum = ui::Label(p, "jingyanNum", {xpX + xpW - 104, 100, 50, 36}, "0", ui::type::Body,
                                   ui::palette::Ink, TextAlign::Right);
    company.jingyanMax =
        ui::Label(p, "jingyanMax", {xpX + xpW - 50, 100, 56, 36}, "/ 100", ui::type::Small, ui::palette::SoftInk);

    opener.Guanlifei = ui::IconRow(p, "Guanlifei", {right, 156, rightW, 56}, "Icons/money", "", "元 / 月 管理费");

    const float cardW = (rightW - ui::Gap) / 2;
    BonusCard(p, "gongsi_xiaoliang", {right, 228, cardW, 144}, "首日销量加成", opener.gongsi_xiaoliang_num,
              opener.gongsi_xiaoliang_num_next);
    BonusCard(p, "gongsi_fensi", {right + cardW + ui::Gap, 228, cardW, 144}, "粉丝加成", opener.gongsi_fensi_num,
              opener.gongsi_fensi_num_next);

    Text* how = ui::Label(
        p, "HowToGrow", {30, 392, w - 60, 60},
        "每部作品上市都会为公司带来经验，经验满 100 升一级，10 级以后管理费和加成不再变化。管理费在每月 30 日扣除。",
        ui::type::Small, ui::palette::SoftInk);
    how->wrap = true;

    Button* close = ui::MakeButton(p, "Daobi", {30, 470, 220, 60}, "解散公司", ui::ButtonStyle::Neutral);
    auto* daobi = close->gameObject()->AddComponent<Daobi>();
    daobi->gongsi = m.panel;
    daobi->gognsiback = m.backdrop;
    close->onClick.Add(daobi, "Daobi.dakaiquerenjiemian", &Daobi::dakaiquerenjiemian);

    ui::ConfirmDialog c = ui::MakeConfirmDialog(
        layers.panels, "CompanyCloseConfirm", "解散公司",
        "确定要解散公司吗？\n等级、经验和加成都会清零，条件满足时可以重新创建。", "确定解散", "再想想");
    c.modal.Keep("querenpanel", daobi->querenpanel, "querenpanel_back", daobi->querenpanel_back);
    c.confirm->onClick.Add(daobi, "Daobi.queren", &Daobi::queren);
    c.cancel->onClick.Add(daobi, "Daobi.quxiao", &Daobi::quxiao);
}
}  // namespace

void BuildCompanyUi(GameSceneLayers& layers) {
    auto* company = layers.controllers->CreateChild("GongsiJiaoben")->AddComponent<GongsiJiaoben>();
    Button* button = layers.AddBottomButton("CompanyButton", "Icons/company", "公司",
                                            "公司：作品、粉丝和资金够了就能创建，升级后销量和粉丝更多，每月要付管理费");
    auto* opener = button->gameObject()->AddComponent<GongSiOpenClose>();
    button->onClick.Add(opener, "GongSiOpenClose.OpenGongsiPanel", &GongSiOpenClose::OpenGongsiPanel);
    company->gongsiOpenClose = opener;

    BuildFoundingScreen(layers, *opener, *company);
    BuildNamingDialog(layers, *opener, *company);
    BuildCompanyScreen(layers, *opener, *company);
}
