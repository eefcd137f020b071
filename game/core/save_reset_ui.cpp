/*
 * Builds the save reset dialog and its menu button, and connects them to the Fangchenmi script,
 * whose methods handle the clicks. The script is looked up first, so it must already stand under
 * the controllers layer. At the end it receives the dialog and its status text.
 */
#include "game/core/save_reset_ui.h"

#include <functional>

#include "game/core/menu.h"
#include "game/core/ui_kit.h"

void BuildSaveResetUi(MenuSceneLayers& layers) {
    // The scene is still being built, so the registry slot is not filled yet.
    auto* menu = layers.controllers->FindChild("Fangchenmi")->GetComponent<Fangchenmi>();
    layers.AddMenuButton("ResetSave", "重置存档")
        ->onClick.Add(menu, "Fangchenmi.dakaicundangjiemian", &Fangchenmi::dakaicundangjiemian);

    constexpr float kW = 560, kH = 330;
    const ui::Modal modal = ui::MakeModal(layers.dialogs, "cundang", kW, kH, "重置存档");
    Text* warning = ui::Label(modal.panel, "Warning", {ui::Pad + 8, 70, kW - 2 * ui::Pad - 16, 110},
                              "重置后，当前存档的金钱、粉丝、作品和全部进度都会被清除，游戏将从一个全新的存档重新开始。"
                              "此操作无法撤销，确定要重置吗？");
    warning->wrap = true;
    Text* status = ui::Label(modal.panel, "cundangTishi", {ui::Pad + 8, 184, kW - 2 * ui::Pad - 16, 50}, "",
                             ui::type::Small, ui::palette::Shortfall);
    status->wrap = true;

    constexpr float kButtonW = 200;
    const float y = kH - ui::Pad - ui::ButtonH;
    // The two buttons stand ui::Gap apart around the middle: with kW at 560, this one ends at 280
    // - Gap / 2 and Cancel starts at 280 + Gap / 2. The lambda supplies the argument 0 to
    // shanchucundang.
    ui::MakeButton(modal.panel, "Confirm", {kW / 2 - ui::Gap / 2 - kButtonW, y, kButtonW, ui::ButtonH}, "确认重置")
        ->onClick.Add(menu, "Fangchenmi.shanchucundang", std::function<void()>([menu] { menu->shanchucundang(0); }));
    Button* cancel = ui::MakeButton(modal.panel, "Cancel", {kW / 2 + ui::Gap / 2, y, kButtonW, ui::ButtonH}, "取消",
                                    ui::ButtonStyle::Neutral);
    cancel->onClick.Add(menu, "Fangchenmi.quxiaoshanchucundang", &Fangchenmi::quxiaoshanchucundang);
    ui::SetWayOut(modal.panel, cancel);

    menu->cundang = modal.root;
    menu->cundangTishi = status;
}
