/*
 * Builds the slot chooser window with its cards and the dialogs for reset and deletion, and
 * connects them to one SlotChooser. Most of a card's texts start blank: the pointers stored in the
 * chooser's cards let Refresh fill them when the window opens. Clicks return to the chooser with
 * the card's slot number bound into the handler. The Fangchenmi controller has to exist
 * beforehand, since it is looked up by name and receives the reset panel and its status text.
 */
#include "game/core/slot_chooser_ui.h"

#include <functional>
#include <string>

#include "game/core/language.h"
#include "game/core/menu.h"
#include "game/core/slot_chooser.h"
#include "game/core/ui_kit.h"

namespace {
// Three cards and two gaps take 3 * 350 + 2 * 20 = 1090. The window is 50 wider, which leaves 25
// on each side: the cards start at x 25, 395 and 765, and the last ends at 1115 of 1140.
constexpr float kCardW = 350, kCardH = 540, kCardGap = 20, kCardTop = 76;
constexpr float kInner = kCardW - 40;  // the width of what a card holds
// Two of these with ui::Gap between them fill kInner exactly. SlotChooser::ShowCard relies on it
// when it widens the delete button to the whole row.
constexpr float kHalf = (kInner - ui::Gap) / 2;

// A figure row of a card, on the panel's lighter colour so that it stands out of the card.
Text* Figure(GameObject* parent, const std::string& name, Rect rect, const std::string& icon,
             const std::string& tooltip) {
    Text* text = ui::IconRow(parent, name, rect, icon, "");
    // IconRow returns the text only; the row around it, which carries the background image, is the
    // text's parent.
    GameObject* row = text->gameObject()->parent();
    row->GetComponent<Image>()->color = ui::palette::Panel;
    text->ellipsis = true;
    ui::SetTooltip(row, tooltip);
    row->GetComponent<Image>()->raycastTarget = true;  // so that the pointer finds the tooltip
    return text;
}

void BuildCard(GameObject* parent, SlotChooser& chooser, int slot) {
    const float x = 25 + static_cast<float>(slot) * (kCardW + kCardGap);
    GameObject* card =
        ui::Panel(parent, "SlotCard" + std::to_string(slot), {x, kCardTop, kCardW, kCardH}, ui::palette::Card);
    card->GetComponent<Image>()->outlineColor = ui::palette::PanelEdge;
    card->GetComponent<Image>()->outlineWidth = 2;
    // A reference into the chooser's own array, so the assignments below store the widgets where
    // ShowCard looks for them.
    SlotChooser::Card& c = chooser.cards[slot];

    ui::Label(card, "Number", {20, 14, 200, 34}, Tr("Core_SlotNumber", {std::to_string(slot + 1)}), 24);
    // Begins at x 350 - 116 = 234 and ends at 330, which keeps the same margin of 20 on the right
    // as the number has on the left.
    GameObject* pill = ui::Panel(card, "TagPill", {kCardW - 116, 16, 96, 30}, ui::palette::Panel, 15);
    c.tag = ui::Label(pill, "Tag", {0, 0, 96, 30}, "", ui::type::Small, ui::palette::SoftInk, TextAlign::Center);
    c.picture = ui::Picture(card, "Picture", {(kCardW - 120) / 2, 56, 120, 120}, "Slots/empty");
    c.title = ui::Label(card, "Title", {20, 184, kInner, 38}, "", 28, ui::palette::Ink, TextAlign::Center);
    c.title->ellipsis = true;

    c.figures = card->CreateChild("Figures", {20, 230, kInner, 142});
    c.date = Figure(c.figures, "Date", {0, 0, kInner, 42}, "Icons/calendar", Tr("Core_SlotDateTip"));
    c.money = Figure(c.figures, "Money", {0, 50, kHalf, 42}, "Icons/money", Tr("Core_SlotMoneyTip"));
    c.fans = Figure(c.figures, "Fans", {kHalf + ui::Gap, 50, kHalf, 42}, "Icons/fans", Tr("Core_SlotFansTip"));
    c.released = Figure(c.figures, "Released", {0, 100, kInner, 42}, "Icons/works", Tr("Core_SlotReleasedTip"));
    c.savedAt =
        ui::Label(card, "SavedAt", {20, 376, kInner, 24}, "", ui::type::Small, ui::palette::SoftInk, TextAlign::Center);
    // Two short lines fit between y 400 and the enter button at 440; a longer message would run
    // into the button.
    c.warning = ui::Label(card, "Warning", {20, 400, kInner, 40}, "", ui::type::Small, ui::palette::Shortfall,
                          TextAlign::Center);
    c.warning->wrap = true;
    // Lies over the same part of the card as the figures (y 232 to 362 within 230 to 372). That
    // works because About gives an empty text exactly when the figures are shown.
    c.about =
        ui::Label(card, "About", {20, 232, kInner, 130}, "", ui::type::Small, ui::palette::SoftInk, TextAlign::Center);
    c.about->wrap = true;

    c.enter = ui::MakeButton(card, "Enter", {20, 440, kInner, 48}, Tr("Core_SlotNewGame"));
    // The slot number is captured by value because the parameter is gone once this function
    // returns. The chooser is captured by reference and has to live as long as the button does.
    c.enter->onClick.Add(&chooser, "SlotChooser.Enter",
                         std::function<void()>([&chooser, slot] { chooser.Enter(slot); }));
    c.newGame = ui::MakeButton(card, "NewGame", {20, 494, kHalf, 38}, Tr("Core_SlotNewGame"), ui::ButtonStyle::Neutral);
    c.newGame->onClick.Add(&chooser, "SlotChooser.NewGame",
                           std::function<void()>([&chooser, slot] { chooser.NewGame(slot); }));
    ui::SetTooltip(c.newGame->gameObject(), Tr("Core_SlotNewGameTip"));
    // This is the place beside the new game button. ShowCard sets it again at each refresh,
    // starting from the new game button's rectangle, so a change of layout belongs there as well.
    c.remove = ui::MakeButton(card, "Delete", {20 + kHalf + ui::Gap, 494, kHalf, 38}, Tr("Core_SlotDelete"),
                              ui::ButtonStyle::Neutral);
    c.remove->onClick.Add(&chooser, "SlotChooser.AskDelete",
                          std::function<void()>([&chooser, slot] { chooser.AskDelete(slot); }));
    ui::SetTooltip(c.remove->gameObject(), Tr("Core_SlotDeleteTip"));
}

// The reset of one slot: a new player's record over the game in it.
void BuildResetPanel(MenuSceneLayers& layers, Fangchenmi& menu, SlotChooser& chooser) {
    constexpr float kW = 560, kH = 340;
    const ui::Modal modal = ui::MakeModal(layers.dialogs, "cundang", kW, kH, Tr("Core_SlotResetTitle"));
    // Blank until SlotChooser::NewGame writes the slot number and the player's name into it.
    Text* warning = ui::Label(modal.panel, "Warning", {ui::Pad + 8, 70, kW - 2 * ui::Pad - 16, 130}, "");
    warning->wrap = true;
    Text* status = ui::Label(modal.panel, "cundangTishi", {ui::Pad + 8, 204, kW - 2 * ui::Pad - 16, 50}, "",
                             ui::type::Small, ui::palette::Shortfall);
    status->wrap = true;

    constexpr float kButtonW = 200;
    const float y = kH - ui::Pad - ui::ButtonH;
    // The pair is centred on x 280: this button ends ui::Gap / 2 to the left of it, and the cancel
    // button starts ui::Gap / 2 to the right.
    ui::MakeButton(modal.panel, "Confirm", {kW / 2 - ui::Gap / 2 - kButtonW, y, kButtonW, ui::ButtonH},
                   Tr("Core_SlotResetConfirm"))
        ->onClick.Add(&chooser, "SlotChooser.ConfirmNewGame", &SlotChooser::ConfirmNewGame);
    Button* cancel = ui::MakeButton(modal.panel, "Cancel", {kW / 2 + ui::Gap / 2, y, kButtonW, ui::ButtonH},
                                    Tr("Core_Cancel"), ui::ButtonStyle::Neutral);
    cancel->onClick.Add(&menu, "Fangchenmi.quxiaoshanchucundang", &Fangchenmi::quxiaoshanchucundang);
    ui::SetWayOut(modal.panel, cancel);

    // The panel is handed to the menu controller, which NewGame calls once the warning is written.
    // The chooser keeps only the warning text and reaches the status text through the menu when a
    // claim is refused.
    menu.cundang = modal.root;
    menu.cundangTishi = status;
    chooser.resetMessage = warning;
}

void BuildDeleteDialog(MenuSceneLayers& layers, SlotChooser& chooser) {
    ui::ConfirmDialog d = ui::MakeConfirmDialog(layers.dialogs, "DeleteSlot", Tr("Core_SlotDeleteTitle"), "",
                                                Tr("Core_SlotDelete"), Tr("Core_Cancel"));
    d.confirm->onClick.Add(&chooser, "SlotChooser.ConfirmDelete", &SlotChooser::ConfirmDelete);
    d.cancel->onClick.Add(&chooser, "SlotChooser.CancelDelete", &SlotChooser::CancelDelete);
    // Unlike the other two windows, which are kept by their root, this one is kept as panel and
    // backdrop, so ShowDeleteDialog has to switch both.
    chooser.deletePanel = d.modal.panel;
    chooser.deleteBackdrop = d.modal.backdrop;
    // Found by the name MakeConfirmDialog gives its text. It starts empty, and AskDelete fills it
    // for the chosen slot before the dialog is shown.
    chooser.deleteMessage = d.modal.panel->FindChild("Message")->GetComponent<Text>();
}
}  // namespace

void BuildSlotChooserUi(MenuSceneLayers& layers) {
    // The scene is still being built, so the registry slots are not filled yet.
    auto* menu = layers.controllers->FindChild("Fangchenmi")->GetComponent<Fangchenmi>();
    auto* chooser = layers.controllers->CreateChild("SlotChooser")->AddComponent<SlotChooser>();
    chooser->menu = menu;
    layers.AddMenuButton("EnterGame", Tr("Core_MenuEnterGame"), true)
        ->onClick.Add(chooser, "SlotChooser.Open", &SlotChooser::Open);

    // The width is written out for three cards while the loop below runs to SaveSlots::kCount, so
    // a different number of slots needs a new width here. The height is 76 + 540 + 24 = 640.
    const ui::Modal modal = ui::MakeModal(layers.dialogs, "SlotChooserWindow", 3 * kCardW + 2 * kCardGap + 50,
                                          kCardTop + kCardH + 24, Tr("Core_SlotChooserTitle"));
    ui::CloseButton(modal.panel)->onClick.Add(chooser, "SlotChooser.Close", &SlotChooser::Close);
    for (int slot = 0; slot < SaveSlots::kCount; ++slot) BuildCard(modal.panel, *chooser, slot);
    chooser->panel = modal.root;

    // Both dialogs are made after the chooser window in the same layer so that they lie over it,
    // as they open while it is still showing.
    BuildResetPanel(layers, *menu, *chooser);
    BuildDeleteDialog(layers, *chooser);
}
