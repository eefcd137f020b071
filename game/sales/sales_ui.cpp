#include "game/sales/sales_ui.h"

#include "game/core/ui_kit.h"
#include "game/sales/promotion.h"
#include "game/sales/sales_model.h"

void BuildSalesUi(GameSceneLayers& layers) {
    GameObject* holder = layers.controllers->CreateChild("TuiGuang");
    auto* promotion = holder->AddComponent<TuiGuang>();
    layers.controllers->CreateChild("ZiMeiTiShow")->AddComponent<ZiMeiTiShow>();
    layers.controllers->CreateChild("MoneyJiSuan")->AddComponent<MoneyJiSuan>();

    ui::Modal panel = ui::MakeSplitModal(layers.panels, "TuiGuangPanel", 560, 280, "游戏开发完成！");
    ui::Label(panel.panel, "Body", {ui::Pad, 70, 520, 90}, "新作品已经完成。推广与发售功能即将开放，敬请期待。",
              ui::type::Body, ui::palette::Ink, TextAlign::Center)
        ->wrap = true;
    ui::MakeButton(panel.panel, "Continue", {170, 190, 220, 60}, "好的")
        ->onClick.Add(promotion, "TuiGuang.TuiGUangPanelClose", &TuiGuang::TuiGUangPanelClose);
    promotion->TuiGuangPanel = panel.panel;
    promotion->TuiGuangPanel_backdrop = panel.backdrop;
}
