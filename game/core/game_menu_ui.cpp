/*
 * Creates the GamePause, GameMenu and KeyboardShortcuts controllers and builds the widgets that
 * drive them. Clicks and toggles call into the controllers, while the controllers get pointers
 * back to the widgets they change: the pause mark, the menu root, the status text and the toggle.
 * GamePause has to exist before the dialog is built, since the dialog binds its toggle to it.
 */
#include "game/core/game_menu_ui.h"

#include <string>

#include "game/core/game_menu.h"
#include "game/core/keyboard.h"
#include "game/core/language.h"
#include "game/core/language_picker_ui.h"
#include "game/core/pause.h"
#include "game/core/save_slots.h"
#include "game/core/sound_panel_ui.h"
#include "game/core/ui_kit.h"

namespace {
using namespace ui;

// A small plate under the top bar: two bars, "已暂停" and how to go on. A click on it resumes too. It lies under
// the panels, so it never covers a dialog's title.
GameObject* BuildPauseMark(GameSceneLayers& layers, GamePause& pause) {
    constexpr float w = 236, h = 44;
    // Centred on a layout 1280 wide: (1280 - 236) / 2 gives x = 522.
    GameObject* mark = Panel(layers.overlay, "PauseMark", {(1280 - w) / 2, 68, w, h}, palette::TopBar, h / 2);
    mark->GetComponent<Image>()->outlineColor = palette::TopBarText.WithAlpha(0.6f);
    mark->GetComponent<Image>()->outlineWidth = 2;
    mark->AddComponent<Button>()->onClick.Add(&pause, "GamePause.Resume", &GamePause::Resume);
    SetTooltip(mark, Tr("GameMenu_PausedTooltip"));
    // The bars let the pointer through, so a click on them still reaches the plate's resume
    // button. They cover 22 to 29 and 34 to 41, which leaves a gap of 5.
    for (float x : {22.0f, 34.0f})
        Panel(mark, "Bar", {x, 12, 7, 20}, palette::TopBarText, 2)->GetComponent<Image>()->raycastTarget = false;
    Label(mark, "Text", {52, 0, 80, h}, Tr("GameMenu_Paused"), type::Body, palette::TopBarText);
    Label(mark, "Hint", {130, 0, 94, h}, Tr("GameMenu_PausedHint"), type::Small, palette::TopBarText.WithAlpha(0.7f));
    mark->SetActive(false);
    return mark;
}

void BuildMenuDialog(GameSceneLayers& layers, GameMenu& menu, GamePause& pause) {
    // x centres the button column: (420 - 300) / 2 = 60 on both sides.
    constexpr float w = 420, h = 624, bw = 300, x = (w - bw) / 2;
    // The slot of this visit, so that a player with several games knows which one is saved.
    const std::string title = Tr("GameMenu_Title", {std::to_string(SaveSlots::Current() + 1)});
    Modal m = MakeModal(layers.panels, "GameMenuWindow", w, h, title);
    struct Row {
        const char* name;
        std::string label;
        ButtonStyle style;
        void (GameMenu::*handler)();
        const char* handlerName;
    };
    // The order here is the order on screen. The names are also looked up further down for the
    // tooltips, so a renamed row needs its FindChild call changed as well.
    const Row rows[] = {
        {"Continue", Tr("GameMenu_Continue"), ButtonStyle::Primary, &GameMenu::Continue, "GameMenu.Continue"},
        {"SaveGame", Tr("GameMenu_Save"), ButtonStyle::Secondary, &GameMenu::SaveGame, "GameMenu.SaveGame"},
        {"Sound", Tr("GameMenu_Sound"), ButtonStyle::Neutral, &GameMenu::OpenSound, "GameMenu.OpenSound"},
        {"BackToMenu", Tr("GameMenu_BackToMenu"), ButtonStyle::Neutral, &GameMenu::BackToMenu, "GameMenu.BackToMenu"},
        {"QuitGame", Tr("GameMenu_Quit"), ButtonStyle::Neutral, &GameMenu::QuitGame, "GameMenu.QuitGame"},
    };
    float y = 76;
    for (const Row& row : rows) {
        Button* b = MakeButton(m.panel, row.name, {x, y, bw, ButtonH}, row.label, row.style);
        b->onClick.Add(&menu, row.handlerName, row.handler);
        // Esc clicks this button while the menu is the topmost dialog, so leaving by key also
        // releases the pause hold.
        if (row.handler == &GameMenu::Continue) SetWayOut(m.panel, b);
        y += ButtonH + 16;
    }
    SetTooltip(m.panel->FindChild("Sound"), Tr("GameMenu_SoundTooltip"));
    SetTooltip(m.panel->FindChild("BackToMenu"), Tr("GameMenu_BackToMenuTooltip"));
    SetTooltip(m.panel->FindChild("QuitGame"), Tr("GameMenu_QuitTooltip"));
    // The player's setting: the game stands still while a management panel is open.
    ::Toggle* still = MakeToggle(m.panel, "PauseWithPanels", {x, y, bw, 46}, Tr("GameMenu_PauseWithPanels"));
    LabelOf(still)->size = type::Small;
    still->onValueChanged.Add(&pause, "GamePause.SetPauseWithPanels", &GamePause::SetPauseWithPanels);
    SetTooltip(still->gameObject(), Tr("GameMenu_PauseWithPanelsTooltip"));
    pause.pauseWithPanelsToggle = still;
    y += 46 + 12;
    // Another language: saved first, then the game goes on in it.
    BuildLanguagePicker(m.panel, {x, y, bw, 44})->onChoose = [&menu](const std::string& code) {
        menu.ChangeLanguage(code);
    };
    y += 44 + 12;
    menu.status =
        Label(m.panel, "Status", {Pad, y, w - 2 * Pad, 44}, "", type::Small, palette::Secondary, TextAlign::Center);
    // GameMenu writes messages of different lengths here, in whichever language is loaded, so the
    // text may wrap inside the padding.
    menu.status->wrap = true;
    Label(m.panel, "Keys", {Pad, h - 42, w - 2 * Pad, 28}, Tr("GameMenu_Keys"), type::Small, palette::SoftInk,
          TextAlign::Center);
    // The dialog must start hidden: GameMenu::Open returns at once when its panel is active, and
    // would then never take the pause hold.
    m.Show(false);
    menu.panel = m.root;
}
}  // namespace

void BuildGameMenuUi(GameSceneLayers& layers) {
    GameObject* c = layers.controllers;
    auto* pause = c->CreateChild("GamePause")->AddComponent<GamePause>();
    pause->mark = BuildPauseMark(layers, *pause);
    auto* menu = c->CreateChild("GameMenu")->AddComponent<GameMenu>();
    BuildMenuDialog(layers, *menu, *pause);
    BuildSoundPanelUi(layers.panels, c);  // over the menu that opens it

    Button* open =
        IconButton(layers.BottomBarCorner(), "GameMenuButton", {172, 8, 100, 94}, "Icons/menu", Tr("GameMenu_Button"));
    open->onClick.Add(menu, "GameMenu.Open", &GameMenu::Open);
    SetTooltip(open->gameObject(), Tr("GameMenu_ButtonTooltip"));

    auto* keys = c->CreateChild("KeyboardShortcuts")->AddComponent<KeyboardShortcuts>();
    // Reached only when the topmost dialog has no way out or no dialog is open. With the menu
    // itself on top, Esc goes to Continue instead.
    keys->onEscape = [menu] { menu->Open(); };
    keys->onSpace = [pause] { pause->Toggle(); };
}
