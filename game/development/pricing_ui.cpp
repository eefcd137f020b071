// The price panel: the live price over a slider of whole yuan, the five price bands with the price's band lit,
// and the release button.
#include <string>

#include "game/core/language.h"
#include "game/core/ui_kit.h"
#include "game/development/development_ui_parts.h"
#include "game/development/pricing.h"
#include "game/sales/sales_tables.h"

namespace {
constexpr float kW = 760, kH = 560;
constexpr float kStartPrice = 30;  // until the panel opens for a title, which moves it to the best price
// Has to match the five-element arrays in MoneyJinDuTiao, which the loop below fills by index;
// HuaDongTiao and ShowBandEstimates also count to 5 on their own.
constexpr int kBands = 5;
}  // namespace

// Creates the two controllers under the controllers layer, apart from the panel they drive, and
// gives both the same slider: the panel's controller sets and reads the price, the read-out
// displays it. Texts and marks left empty or hidden here are filled by HuaDongTiao and
// ShowBandEstimates.
void BuildPricePanel(GameSceneLayers& layers) {
    auto* panel = layers.controllers->CreateChild("JinDuTiaoPanel")->AddComponent<JinDuTiaoPanel>();
    auto* readout = layers.controllers->CreateChild("MoneyJinDuTiao")->AddComponent<MoneyJinDuTiao>();

    ui::Modal modal = ui::MakeModal(layers.panels, "MoneyShezhi_panel", kW, kH, Tr("Dev_PriceTitle"));
    GameObject* page = modal.panel;
    ui::Label(page, "Subtitle", {ui::Pad, 56, kW - 2 * ui::Pad, 28}, Tr("Dev_PriceSubtitle"), ui::type::Small,
              ui::palette::SoftInk, TextAlign::Center);
    // Right-aligned in a box ending at x = 220 + 200 = 420, so the digits grow leftwards and stay
    // next to the unit at 428.
    readout->MoneyShow =
        ui::Label(page, "MoneyShow", {kW / 2 - 160, 96, 200, 72}, "", 56, ui::palette::Accent, TextAlign::Right);
    ui::Label(page, "Unit", {kW / 2 + 48, 118, 120, 40}, Tr("Dev_PriceUnit"), ui::type::Body, ui::palette::Ink);

    // The range 0 to 133 is repeated as plain text in the captions below; change them together.
    Slider* slider = ui::MakeSlider(page, "TuoDongTiao", {60, 180, kW - 120, 44}, 0, 133, true);
    // Sets the value silently; the first read-out comes from MoneyJinDuTiao::Start.
    slider->SetValueWithoutNotify(kStartPrice);
    slider->onValueChanged.Add(readout, "MoneyJinDuTiao.HuaDongTiao", &MoneyJinDuTiao::HuaDongTiao);
    ui::Label(page, "Min", {60, 224, 60, 22}, "0", ui::type::Small, ui::palette::SoftInk);
    ui::Label(page, "Max", {kW - 120, 224, 60, 22}, "133", ui::type::Small, ui::palette::SoftInk, TextAlign::Right);
    panel->TuoDongTiao = slider;
    readout->TuoDongTiao = slider;

    // The bands of the price, as the sales model reads them, each with what its highest price would earn; a chip
    // sets the price to the top of its band.
    ui::Label(page, "BandsCaption", {60, 250, kW - 120, 24}, Tr("Dev_BandsCaption"), ui::type::Small,
              ui::palette::SoftInk);
    // Five chips and four gaps share 760 - 120 = 640, the same width as the slider above.
    const float chipW = (kW - 120 - 4 * ui::Gap) / 5;
    for (int i = 0; i < kBands; ++i) {
        const float x = 60 + i * (chipW + ui::Gap);
        const Rect r{x, 296, chipW, 72};
        GameObject* chip = ui::Panel(page, std::string("Band_") + std::to_string(i), r, ui::palette::Card, 10);
        chip->GetComponent<Image>()->outlineColor = ui::palette::PanelEdge;
        chip->GetComponent<Image>()->outlineWidth = 2;
        auto* pick = chip->AddComponent<PriceBandChip>();
        // The same index runs through the chip, its marker, its estimate and its best mark, so a
        // click and the read-out always refer to the same band.
        pick->band = i;
        pick->readout = readout;
        chip->AddComponent<Button>()->onClick.Add(pick, "PriceBandChip.Click", &PriceBandChip::Click);
        // The top price is looked up when the panel is built; a band without one would show 0
        // here.
        ui::SetTooltip(chip, Tr("Dev_BandTip", {std::to_string(PriceBandTop(i).value_or(0))}));
        GameObject* lit = ui::Panel(chip, "JiaGeDuan", {0, 0, chipW, 72}, ui::palette::Accent.WithAlpha(0.22f), 10);
        lit->GetComponent<Image>()->outlineColor = ui::palette::Accent;
        lit->GetComponent<Image>()->outlineWidth = 3;
        // The marker covers the whole chip, so it must let clicks through to the button beneath
        // it.
        lit->GetComponent<Image>()->raycastTarget = false;
        lit->SetActive(false);
        readout->JiaGeDuan[i] = lit;
        ui::Label(chip, "Text", {0, 6, chipW, 30}, PriceBandRange(i), ui::type::Small, ui::palette::Ink,
                  TextAlign::Center);
        readout->BandEstimate[i] = ui::Label(chip, "Estimate", {4, 38, chipW - 8, 28}, "", ui::type::Small,
                                             ui::palette::Secondary, TextAlign::Center);
        // Sits on the page rather than in the chip, because it starts above it: it spans y = 276
        // to 300 while the chip begins at 296. The overlap of 4 is why it takes no clicks either.
        GameObject* best = ui::Panel(page, std::string("BandBest_") + std::to_string(i), {x + 14, 276, chipW - 28, 24},
                                     ui::palette::MatchSoft, 12);
        best->GetComponent<Image>()->raycastTarget = false;
        ui::Label(best, "Text", {0, 0, chipW - 28, 24}, Tr("Dev_BestBand"), ui::type::Small, Colors::White,
                  TextAlign::Center);
        // Stays hidden until ShowBandEstimates has compared the nets and shows the mark of one
        // band.
        best->SetActive(false);
        readout->BandBest[i] = best;
    }
    readout->JiaGeDuanText = ui::Label(page, "JiaGeDuanText", {60, 378, kW - 120, 28}, "", ui::type::Small,
                                       ui::palette::Secondary, TextAlign::Center);
    // Filled by HuaDongTiao for the exact price on the slider, whereas the chips show the figure
    // for the top of their band.
    readout->Estimate =
        ui::Label(page, "Estimate", {40, 410, kW - 80, 28}, "", ui::type::Small, ui::palette::Ink, TextAlign::Center);

    // Confirming is what restarts the game's time, which moneyPanel stopped.
    ui::MakeButton(page, "jiageshezhiWancheng", {kW - 24 - 240, kH - 84, 240, 60}, Tr("Dev_Release"))
        ->onClick.Add(panel, "JinDuTiaoPanel.jiageshezhiWancheng", &JinDuTiaoPanel::jiageshezhiWancheng);
    // The root holds panel and backdrop together, so a single SetActive shows or hides both.
    panel->MoneyShezhi_panel = modal.root;
}
