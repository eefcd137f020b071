// The inventory window: a card per held item (icon, name, kind, description, amount) in two columns that scroll,
// a hint while it is empty, and its bottom-bar button.
#include "game/core/language.h"
#include "game/core/pause.h"
#include "game/core/ui_kit.h"
#include "game/progress/inventory_panel.h"
#include "game/progress/items.h"
#include "game/progress/progress_ui_parts.h"

namespace {
constexpr float kPanelW = 920, kPanelH = 520;
// Two cells side by side take 848 of the panel's 920 units, which leaves 72 for the margins and
// the gap between the columns.
constexpr float kCellW = 424, kCellH = 110;

// ItemController::RefreshUI fills copies of this cell by child name, with "KindTag/Kind" as a
// nested path, so a child renamed here must be renamed there too.
GameObject* ItemSlotTemplate(Scene& scene) {
    GameObject* cell = CellTemplate(scene, "ItemSlot", kCellW, kCellH);
    Plate(cell, "IconBack", {12, 12, 86, 86}, ui::palette::Room, 12);
    ui::Picture(cell, "Icon", {17, 17, 76, 76}, "");
    ui::Label(cell, "Name", {112, 10, 220, 32}, "", ui::type::Body);
    // Starts at 424 - 76 = 348 and ends at 412, 12 short of the cell's right edge; the name ends
    // at 332, so the two never overlap.
    GameObject* kind = Plate(cell, "KindTag", {kCellW - 76, 12, 64, 26}, ui::palette::Secondary, 13);
    ui::Label(kind, "Kind", {0, 0, 64, 26}, "", ui::type::Small, Colors::White, TextAlign::Center);
    auto* describe =
        ui::Label(cell, "Describe", {112, 42, kCellW - 124, 40}, "", ui::type::Small, ui::palette::SoftInk);
    describe->wrap = true;
    ui::Label(cell, "Amount", {112, 80, kCellW - 124, 24}, "", ui::type::Small, ui::palette::Ink, TextAlign::Right);
    return cell;
}
}  // namespace

void BuildInventoryUi(GameSceneLayers& layers, ItemController& items) {
    ui::Modal m = ui::MakeModal(layers.panels, "InventoryPanel", kPanelW, kPanelH, Tr("Progress_InventoryTitle"));
    m.panel->AddComponent<ManagementPanel>();  // the game may stand still while it is open
    // The opener sits on the modal's root, the same object it shows and hides, and both button
    // callbacks are bound to it.
    auto* opener = m.root->AddComponent<InventoryOpenClose>();
    opener->InventoryPanel = m.root;
    ui::CloseButton(m.panel)->onClick.Add(opener, "InventoryOpenClose.CloseInventoryPanel",
                                          &InventoryOpenClose::CloseInventoryPanel);

    items.SlotTransform =
        ui::MakeScrollArea(m.panel, "ItemList", {ui::Pad, 76, kPanelW - 2 * ui::Pad, kPanelH - 76 - ui::Pad},
                           "SlotTransform")
            .content;
    // RefreshUI does nothing until both SlotTransform and this template are set.
    items.ItemSlot = ItemSlotTemplate(layers.scene);
    GameObject* empty = m.panel->CreateChild("EmptyHint", {0, 150, kPanelW, 180});
    // The x of (920 - 96) / 2 = 412 centres the 96-wide picture in the panel.
    auto* picture = ui::Picture(empty, "Icon", {(kPanelW - 96) / 2, 0, 96, 96}, "Icons/inventory");
    picture->color = Colors::White.WithAlpha(0.6f);
    ui::Label(empty, "Text", {0, 110, kPanelW, 32}, Tr("Progress_InventoryEmpty"), ui::type::Body, ui::palette::SoftInk,
              TextAlign::Center);
    ui::Label(empty, "HowToGet", {0, 146, kPanelW, 28}, Tr("Progress_InventoryHowToGet"), ui::type::Small,
              ui::palette::SoftInk, TextAlign::Center);
    // RefreshUI shows this hint when it has made no cells and hides it otherwise.
    items.EmptyHint = empty;

    layers
        .AddBottomButton("InventoryButton", "Icons/inventory", Tr("Progress_InventoryButton"),
                         Tr("Progress_InventoryTip"))
        ->onClick.Add(opener, "InventoryOpenClose.OpenInventoryPanel", &InventoryOpenClose::OpenInventoryPanel);
}
