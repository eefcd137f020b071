// The price panel: the live price over a slider of whole yuan, the five price bands with the price's band lit,
// and the release button.
#include <string>

#include "game/core/ui_kit.h"
#include "game/development/development_ui_parts.h"
#include "game/development/pricing.h"
#include "game/sales/sales_tables.h"

namespace {
constexpr float kW = 760, kH = 470;
constexpr float kStartPrice = 30;  // a fair price for a first title
constexpr int kBands = 5;
}  // namespace

void BuildPricePanel(GameSceneLayers& layers) {
    auto* panel = layers.controllers->CreateChild("JinDuTiaoPanel")->AddComponent<JinDuTiaoPanel>();
    auto* readout = layers.controllers->CreateChild("MoneyJinDuTiao")->AddComponent<MoneyJinDuTiao>();

    ui::Modal modal = ui::MakeModal(layers.panels, "MoneyShezhi_panel", kW, kH, "设定售价");
    GameObject* page = modal.panel;
    ui::Label(page, "Subtitle", {ui::Pad, 56, kW - 2 * ui::Pad, 28}, "每卖出一份收入这么多元，发售后价格不能再改",
              ui::type::Small, ui::palette::SoftInk, TextAlign::Center);
    readout->MoneyShow =
        ui::Label(page, "MoneyShow", {kW / 2 - 160, 96, 200, 72}, "", 56, ui::palette::Accent, TextAlign::Right);
    ui::Label(page, "Unit", {kW / 2 + 48, 118, 120, 40}, "元 / 份", ui::type::Body, ui::palette::Ink);

    Slider* slider = ui::MakeSlider(page, "TuoDongTiao", {60, 190, kW - 120, 44}, 0, 133, true);
    slider->SetValueWithoutNotify(kStartPrice);
    slider->onValueChanged.Add(readout, "MoneyJinDuTiao.HuaDongTiao", &MoneyJinDuTiao::HuaDongTiao);
    ui::Label(page, "Min", {60, 236, 60, 22}, "0", ui::type::Small, ui::palette::SoftInk);
    ui::Label(page, "Max", {kW - 120, 236, 60, 22}, "133", ui::type::Small, ui::palette::SoftInk, TextAlign::Right);
    panel->TuoDongTiao = slider;
    readout->TuoDongTiao = slider;

    // The bands of the price, as the sales model reads them; a chip sets the price to the top of its band.
    ui::Label(page, "BandsCaption", {60, 262, 400, 26}, "价位（点一下：定为这一价位的最高价）", ui::type::Small,
              ui::palette::SoftInk);
    const float chipW = (kW - 120 - 4 * ui::Gap) / 5;
    for (int i = 0; i < kBands; ++i) {
        const Rect r{60 + i * (chipW + ui::Gap), 290, chipW, 46};
        GameObject* chip = ui::Panel(page, std::string("Band_") + std::to_string(i), r, ui::palette::Card, 10);
        chip->GetComponent<Image>()->outlineColor = ui::palette::PanelEdge;
        chip->GetComponent<Image>()->outlineWidth = 2;
        auto* pick = chip->AddComponent<PriceBandChip>();
        pick->band = i;
        pick->readout = readout;
        chip->AddComponent<Button>()->onClick.Add(pick, "PriceBandChip.Click", &PriceBandChip::Click);
        ui::SetTooltip(chip, "售价定为 " + std::to_string(PriceBandTop(i).value_or(0)) + " 元");
        GameObject* lit = ui::Panel(chip, "JiaGeDuan", {0, 0, chipW, 46}, ui::palette::Accent.WithAlpha(0.22f), 10);
        lit->GetComponent<Image>()->outlineColor = ui::palette::Accent;
        lit->GetComponent<Image>()->outlineWidth = 3;
        lit->GetComponent<Image>()->raycastTarget = false;
        lit->SetActive(false);
        readout->JiaGeDuan[i] = lit;
        ui::Label(chip, "Text", {0, 0, chipW, 46}, PriceBandRange(i), ui::type::Small, ui::palette::Ink,
                  TextAlign::Center);
    }
    readout->JiaGeDuanText = ui::Label(page, "JiaGeDuanText", {60, 344, kW - 120, 28}, "", ui::type::Small,
                                       ui::palette::Secondary, TextAlign::Center);

    ui::MakeButton(page, "jiageshezhiWancheng", {kW - 24 - 240, kH - 84, 240, 60}, "确认发售")
        ->onClick.Add(panel, "JinDuTiaoPanel.jiageshezhiWancheng", &JinDuTiaoPanel::jiageshezhiWancheng);
    panel->MoneyShezhi_panel = modal.root;
}
