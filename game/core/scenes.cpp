/*
 * Builds the object trees of the menu and the game and registers both builders by scene name,
 * which has to happen before either scene is asked for. A builder makes the layers from back to
 * front, because later children of the root lie over earlier ones, and packs them into a layers
 * struct. It then creates controllers that other builders rely on and passes the struct to one
 * builder per feature. Those add their own widgets, using the placement methods here, which derive
 * positions from what is already there; moving a call can therefore move a button.
 */
#include "game/core/scenes.h"

#include "engine/resources.h"
#include "engine/sound.h"
#include "game/career/career_ui.h"
#include "game/company/company_ui.h"
#include "game/core/core_tools_ui.h"
#include "game/core/event_notices_ui.h"
#include "game/core/finances_ui.h"
#include "game/core/game_menu_ui.h"
#include "game/core/game_sounds.h"
#include "game/core/global_controller.h"
#include "game/core/keyboard.h"
#include "game/core/language.h"
#include "game/core/ledger.h"
#include "game/core/main_screen.h"
#include "game/core/menu.h"
#include "game/core/panel_stack.h"
#include "game/core/rewarded_video.h"
#include "game/core/save_controller.h"
#include "game/core/save_notice_ui.h"
#include "game/core/slot_chooser_ui.h"
#include "game/core/sound_panel.h"
#include "game/core/sound_panel_ui.h"
#include "game/core/ui_kit.h"
#include "game/development/development_ui.h"
#include "game/growth/study_window_ui.h"
#include "game/household/household_ui.h"
#include "game/household/partner_ui.h"
#include "game/progress/progress_ui.h"
#include "game/sales/sales_ui.h"
#include "game/services/ads.h"
#include "game/services/services_menu_ui.h"
#include "game/services/services_ui.h"

namespace {
constexpr float kBottomButtonW = 100, kBottomButtonH = 94;
}

Button* GameSceneLayers::AddBottomButton(const std::string& name, const std::string& iconPath, const std::string& label,
                                         const std::string& tooltip) {
    // Only children with a Button of their own count, so the "Corner" area does not push the row
    // along. With two buttons placed, the third starts at x 16 + 2 * (100 + ui::Gap).
    int placed = 0;
    for (auto& child : bottomBar->children()) placed += child->GetComponent<Button>() ? 1 : 0;
    const float x = 16 + static_cast<float>(placed) * (kBottomButtonW + ui::Gap);
    Button* b = ui::IconButton(bottomBar, name, {x, 8, kBottomButtonW, kBottomButtonH}, iconPath, label);
    if (!tooltip.empty()) ui::SetTooltip(b->gameObject(), tooltip);
    return b;
}

GameObject* GameSceneLayers::TopBarSlot(const std::string& slot) {
    // The name is the key: a second request for "speed" finds "speedSlot" and gets the same object
    // instead of another one lying over it.
    if (GameObject* existing = topBar->FindChild(slot + "Slot")) return existing;
    // Any slot other than "speed" gets the area at x 900, so a new slot name needs a rectangle of
    // its own here.
    const Rect r = slot == "speed" ? Rect{1120, 6, 150, 52} : Rect{900, 6, 210, 52};
    return topBar->CreateChild(slot + "Slot", r);
}

GameObject* GameSceneLayers::BottomBarCorner() {
    if (GameObject* existing = bottomBar->FindChild("Corner")) return existing;
    return bottomBar->CreateChild("Corner", {1000, 0, 280, 110});
}

Button* MenuSceneLayers::AddMenuButton(const std::string& name, const std::string& label, bool primary) {
    // Counts every child of the card except two, its title and subtitle, whatever the others are.
    // The first button gets y 120, the second 120 + ui::ButtonH + 16.
    const float y = 120 + static_cast<float>(menu->children().size() - 2) * (ui::ButtonH + 16);
    return ui::MakeButton(menu, name, {40, y, menu->rect.w - 80, ui::ButtonH}, label,
                          primary ? ui::ButtonStyle::Primary : ui::ButtonStyle::Neutral);
}

namespace {
void BuildGameScene(Scene& scene) {
    GameObject* root = scene.root();
    ui::Panel(root, "Screen", {0, 0, 1280, 720}, ui::palette::Room, 0)->GetComponent<Image>()->raycastTarget = false;
    GameObject* room = root->CreateChild("Room", {16, 76, 880, 520});
    GameObject* topBar = ui::Panel(root, "TopBar", {0, 0, 1280, 64}, ui::palette::TopBar, 0);
    GameObject* log = ui::Panel(root, "MessageLog", {908, 76, 356, 520}, ui::palette::Panel);
    GameObject* bottomBar = ui::Panel(root, "BottomBar", {0, 610, 1280, 110}, ui::palette::TopBar.WithAlpha(0.92f), 0);
    GameObject* overlay = root->CreateChild("NightOverlay", {0, 0, 1280, 720});
    GameObject* panels = root->CreateChild("Panels", {0, 0, 1280, 720});
    GameObject* notices = root->CreateChild("Notices", {0, 0, 1280, 720});
    GameObject* controllers = root->CreateChild("Controllers", {0, 0, 0, 0});
    // The values fill the fields in the order the struct declares them. After the scene they all
    // have the same type, so two swapped names would still compile and put widgets into the wrong
    // layer.
    GameSceneLayers layers{scene, room, topBar, log, bottomBar, overlay, panels, notices, controllers};

    // Controllers of the features whose panels come later; their operations are empty until then.
    controllers->CreateChild("LanguageController")->AddComponent<LanguageController>();
    controllers->CreateChild("SavaController")->AddComponent<SavaController>();
    controllers->CreateChild("Ledger")->AddComponent<Ledger>();
    controllers->CreateChild("PanelStack")->AddComponent<PanelStack>()->layer = panels;

    // The global controller is created first so every builder can wire its widgets, and runs its start-up
    // sequence last: it sits at the end of the tree.
    auto global = std::make_unique<GlobalController>();
    // Moving the unique_ptr into the tree at the end does not move the controller itself, so this
    // reference and the pointers stored through it stay good. After that move `global` is empty.
    GlobalController& g = *global;
    BuildMainScreen(layers, g);

    // Starts fully clear and lets clicks through, so the screen below looks and works as usual
    // until something changes this image's colour.
    auto* night = ui::Panel(overlay, "background_jianbian", {0, 0, 1280, 720}, Colors::Clear, 0)->GetComponent<Image>();
    night->raycastTarget = false;
    g.background_jianbian = night;

    // Builders that call AddBottomButton get their places from left to right in this order.
    BuildServicesGameUi(layers);
    BuildDevelopmentUi(layers);
    BuildHouseholdUi(layers);
    BuildStudyWindowUi(layers);
    BuildCompanyUi(layers);
    BuildPartnerUi(layers);
    BuildSalesUi(layers);
    BuildFinancesUi(layers);
    BuildProgressUi(layers);
    BuildCareerUi(layers);
    BuildCoreToolsUi(layers);
    BuildSaveNoticeUi(layers);
    BuildEventNoticesUi(layers);
    BuildGameMenuUi(layers);

    root->CreateChild("GlobalController")->Attach(std::move(global));
    Sound::PlayMusic(sounds::Music);
}

void BuildMenuScene(Scene& scene) {
    GameObject* root = scene.root();
    auto* back = ui::Picture(root, "Background", {0, 0, 1280, 720}, "Room/background");
    // Stretches the picture over the whole 1280x720 screen; keeping its proportions could leave
    // strips uncovered.
    back->preserveAspect = false;
    ui::Panel(root, "Shade", {0, 0, 1280, 720}, ui::palette::TopBar.WithAlpha(0.35f), 0)
        ->GetComponent<Image>()
        ->raycastTarget = false;
    GameObject* menu = ui::Panel(root, "Menu", {440, 116, 400, 488});
    menu->GetComponent<Image>()->outlineColor = ui::palette::PanelEdge;
    menu->GetComponent<Image>()->outlineWidth = 2;
    // This label and the next are the two children AddMenuButton leaves out of its row count. One
    // more child made here would push every button down by a row.
    ui::Label(menu, "Title", {0, 24, 400, 44}, "独立游戏工作室", 38, ui::palette::Ink, TextAlign::Center);
    ui::Label(menu, "Subtitle", {0, 72, 400, 28}, "Solo Studio · 一个人的游戏公司", ui::type::Small,
              ui::palette::SoftInk, TextAlign::Center);
    GameObject* overlay = root->CreateChild("Overlay", {0, 0, 1280, 720});
    GameObject* dialogs = root->CreateChild("Dialogs", {0, 0, 1280, 720});
    GameObject* controllers = root->CreateChild("Controllers", {0, 0, 0, 0});
    MenuSceneLayers layers{scene, menu, overlay, dialogs, controllers};

    controllers->CreateChild("KeyboardShortcuts")->AddComponent<KeyboardShortcuts>();
    // Has to exist under this name before BuildSlotChooserUi runs, which looks it up among the
    // controllers to wire the reset panel.
    auto* menuController = controllers->CreateChild("Fangchenmi")->AddComponent<Fangchenmi>();
    // The slot chooser goes first because its button belongs in the top row. Sound and ExitGame
    // are added after all the other builders, so they stay below whatever rows those add.
    BuildSlotChooserUi(layers);
    BuildServicesMenuUi(layers);
    SoundPanel* sound = BuildSoundPanelUi(dialogs, controllers);
    BuildHallOfFameMenuUi(layers);
    layers.AddMenuButton("Sound", "声音")->onClick.Add(sound, "SoundPanel.Open", &SoundPanel::Open);
    layers.AddMenuButton("ExitGame", "退出游戏")
        ->onClick.Add(menuController, "Fangchenmi.OnExitGame", &Fangchenmi::OnExitGame);
    Sound::PlayMusic(sounds::Music);
}
}  // namespace

void RegisterScenes() {
    ConnectRewardedVideos({&Ads::PlayAd, &Ads::Ready});
    Sound::SetClickEffect(sounds::Click);
    SceneManager::Register("SampleScene", BuildGameScene);
    SceneManager::Register("CaiDan", BuildMenuScene);
}
