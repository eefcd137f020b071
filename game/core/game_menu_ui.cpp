#include "game/core/game_menu_ui.h"

#include <string>

#include "game/core/game_menu.h"
#include "game/core/keyboard.h"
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
    GameObject* mark = Panel(layers.overlay, "PauseMark", {(1280 - w) / 2, 68, w, h}, palette::TopBar, h / 2);
    mark->GetComponent<Image>()->outlineColor = palette::TopBarText.WithAlpha(0.6f);
    mark->GetComponent<Image>()->outlineWidth = 2;
    mark->AddComponent<Button>()->onClick.Add(&pause, "GamePause.Resume", &GamePause::Resume);
    SetTooltip(mark, "游戏已暂停：点这里或按空格键继续");
    for (float x : {22.0f, 34.0f})
        Panel(mark, "Bar", {x, 12, 7, 20}, palette::TopBarText, 2)->GetComponent<Image>()->raycastTarget = false;
    Label(mark, "Text", {52, 0, 80, h}, "已暂停", type::Body, palette::TopBarText);
    Label(mark, "Hint", {130, 0, 94, h}, "空格键继续", type::Small, palette::TopBarText.WithAlpha(0.7f));
    mark->SetActive(false);
    return mark;
}

void BuildMenuDialog(GameSceneLayers& layers, GameMenu& menu, GamePause& pause) {
    constexpr float w = 420, h = 568, bw = 300, x = (w - bw) / 2;
    // The slot of this visit, so that a player with several games knows which one is saved.
    const std::string title = "游戏菜单 · 存档 " + std::to_string(SaveSlots::Current() + 1);
    Modal m = MakeModal(layers.panels, "GameMenuWindow", w, h, title);
    struct Row {
        const char* name;
        const char* label;
        ButtonStyle style;
        void (GameMenu::*handler)();
        const char* handlerName;
    };
    const Row rows[] = {
        {"Continue", "继续", ButtonStyle::Primary, &GameMenu::Continue, "GameMenu.Continue"},
        {"SaveGame", "保存", ButtonStyle::Secondary, &GameMenu::SaveGame, "GameMenu.SaveGame"},
        {"Sound", "声音", ButtonStyle::Neutral, &GameMenu::OpenSound, "GameMenu.OpenSound"},
        {"BackToMenu", "返回主菜单", ButtonStyle::Neutral, &GameMenu::BackToMenu, "GameMenu.BackToMenu"},
        {"QuitGame", "退出游戏", ButtonStyle::Neutral, &GameMenu::QuitGame, "GameMenu.QuitGame"},
    };
    float y = 76;
    for (const Row& row : rows) {
        Button* b = MakeButton(m.panel, row.name, {x, y, bw, ButtonH}, row.label, row.style);
        b->onClick.Add(&menu, row.handlerName, row.handler);
        if (row.handler == &GameMenu::Continue) SetWayOut(m.panel, b);
        y += ButtonH + 16;
    }
    SetTooltip(m.panel->FindChild("Sound"), "音乐和音效的音量、静音（M）");
    SetTooltip(m.panel->FindChild("BackToMenu"), "先保存，再回到标题菜单");
    SetTooltip(m.panel->FindChild("QuitGame"), "先保存，再关闭游戏");
    // The player's setting: the game stands still while a management panel is open.
    ::Toggle* still = MakeToggle(m.panel, "PauseWithPanels", {x, y, bw, 46}, "打开面板时暂停");
    LabelOf(still)->size = type::Small;
    still->onValueChanged.Add(&pause, "GamePause.SetPauseWithPanels", &GamePause::SetPauseWithPanels);
    SetTooltip(still->gameObject(),
               "打开后，看商店、学习、作品、公司、伴侣、财务、成就、背包和销售结束的面板时游戏暂停；关闭时照常运行");
    pause.pauseWithPanelsToggle = still;
    y += 46 + 12;
    menu.status =
        Label(m.panel, "Status", {Pad, y, w - 2 * Pad, 44}, "", type::Small, palette::Secondary, TextAlign::Center);
    menu.status->wrap = true;
    Label(m.panel, "Keys", {Pad, h - 42, w - 2 * Pad, 28}, "Esc 继续 · 空格 暂停 · M 静音 · F11 全屏", type::Small,
          palette::SoftInk, TextAlign::Center);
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

    Button* open = IconButton(layers.BottomBarCorner(), "GameMenuButton", {172, 8, 100, 94}, "Icons/menu", "菜单");
    open->onClick.Add(menu, "GameMenu.Open", &GameMenu::Open);
    SetTooltip(open->gameObject(), "游戏菜单（Esc）：保存、返回主菜单、退出游戏");

    auto* keys = c->CreateChild("KeyboardShortcuts")->AddComponent<KeyboardShortcuts>();
    keys->onEscape = [menu] { menu->Open(); };
    keys->onSpace = [pause] { pause->Toggle(); };
}
