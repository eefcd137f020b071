/*
 * Builds the menu and the game as trees of objects and registers both builders by name with the
 * scene manager. Each builder first creates its layer objects, gathers them in a struct of
 * pointers, and passes that struct to the feature builders, which add their own parts. Creation
 * order matters throughout: it settles what is drawn on top, and some builders need objects that
 * earlier ones made. RegisterScenes has to run before a scene is loaded by name.
 */
#include "game/scenes.h"

#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/sound.h"
#include "game/career/career_ui.h"
#include "game/company/company_ui.h"
#include "game/core/event_notices_ui.h"
#include "game/core/finances_ui.h"
#include "game/core/game_menu_ui.h"
#include "game/core/game_options.h"
#include "game/core/game_sounds.h"
#include "game/core/game_speed_ui.h"
#include "game/core/global_controller.h"
#include "game/core/keyboard.h"
#include "game/core/language.h"
#include "game/core/language_picker_ui.h"
#include "game/core/ledger.h"
#include "game/core/main_screen.h"
#include "game/core/menu.h"
#include "game/core/panel_stack.h"
#include "game/core/rewarded_video.h"
#include "game/core/save_controller.h"
#include "game/core/save_notice_ui.h"
#include "game/core/save_slots.h"
#include "game/core/shortfall_prompts_ui.h"
#include "game/core/slot_chooser_ui.h"
#include "game/core/sound_panel.h"
#include "game/core/sound_panel_ui.h"
#include "game/core/tabs_ui.h"
#include "game/core/tutorial_ui.h"
#include "game/core/ui_kit.h"
#include "game/debug_tools_ui.h"
#include "game/development/development_run.h"
#include "game/development/development_ui.h"
#include "game/growth/study_window_ui.h"
#include "game/hour.h"
#include "game/household/household_ui.h"
#include "game/household/partner_ui.h"
#include "game/progress/progress_ui.h"
#include "game/sales/sales_ui.h"
#include "game/services/ads.h"
#include "game/services/services_menu_ui.h"
#include "game/services/services_ui.h"
#include "game/start_up.h"

namespace {
// The card the development pages build for the title in hand, which the sales block joins.
TitleCard CurrentTitleCard(const GameSceneLayers& layers) {
    // The lookup goes by object name under the controllers layer, so the bar must already be in
    // the tree. Without the object or its component the result is an empty card, not a null
    // dereference.
    GameObject* holder = layers.controllers->FindChild("UIProgressBar");
    const UIProgressBar* bar = holder ? holder->GetComponent<UIProgressBar>() : nullptr;
    if (!bar) return {};
    // The values reach TitleCard by position, so this order has to follow its declaration.
    return {bar->DangQianXiangMu, bar->GameNameShow, bar->MainTypeNameShow, bar->SecondTypeNameShow, bar->GameTupian};
}

void BuildGameScene(Scene& scene) {
    GameObject* root = scene.root();
    // The backdrop covers the whole screen, so it is taken out of pointer hits.
    ui::Panel(root, "Screen", {0, 0, 1280, 720}, ui::palette::Room, 0)->GetComponent<Image>()->raycastTarget = false;
    // Rectangles are x, y, width, height. The room ends at 16 + 880 = 896, which leaves a gap of
    // 12 before the log at 908. Both end at 76 + 520 = 596, above the bottom bar at 610.
    GameObject* room = root->CreateChild("Room", {16, 76, 880, 520});
    GameObject* topBar = ui::Panel(root, "TopBar", {0, 0, 1280, 64}, ui::palette::TopBar, 0);
    GameObject* log = ui::Panel(root, "MessageLog", {908, 76, 356, 520}, ui::palette::Panel);
    GameObject* bottomBar = ui::Panel(root, "BottomBar", {0, 610, 1280, 110}, ui::palette::TopBar.WithAlpha(0.92f), 0);
    // Later siblings are drawn over earlier ones: the night tint covers the room, the log and both
    // bars, while panels and notices stay clear of it.
    GameObject* overlay = root->CreateChild("NightOverlay", {0, 0, 1280, 720});
    GameObject* panels = root->CreateChild("Panels", {0, 0, 1280, 720});
    GameObject* notices = root->CreateChild("Notices", {0, 0, 1280, 720});
    // Has no size because it holds script objects, not widgets.
    GameObject* controllers = root->CreateChild("Controllers", {0, 0, 0, 0});
    GameSceneLayers layers{scene, room, topBar, log, bottomBar, overlay, panels, notices, controllers};

    // Controllers of the features whose panels come later; their operations are empty until then.
    // The packs load first: every builder below takes its words from them.
    controllers->CreateChild("LanguageController")->AddComponent<LanguageController>()->LoadLanguagePack();
    controllers->CreateChild("SavaController")->AddComponent<SavaController>();
    controllers->CreateChild("Ledger")->AddComponent<Ledger>();
    controllers->CreateChild("PanelStack")->AddComponent<PanelStack>()->layer = panels;

    // The global controller is created first so every builder can wire its widgets, and runs its start-up
    // sequence last: it sits at the end of the tree.
    auto global = std::make_unique<GlobalController>();
    // Widgets may keep this address: handing over the unique_ptr later moves only the pointer, not
    // the controller.
    GlobalController& g = *global;
    // Set before the controller joins the tree, so its steps are in place when it starts to run.
    g.flow = {&RunStartUp, &PlayClockHour, &PlayDevelopmentStep};
    BuildMainScreen(layers, g);

    // Starts transparent and ignores the pointer, so it neither tints the screen nor blocks clicks
    // on the room beneath it.
    auto* night = ui::Panel(overlay, "background_jianbian", {0, 0, 1280, 720}, Colors::Clear, 0)->GetComponent<Image>();
    night->raycastTarget = false;
    g.background_jianbian = night;

    BuildServicesGameUi(layers);
    BuildDevelopmentUi(layers);
    BuildHouseholdUi(layers);
    BuildStudyWindowUi(layers);
    BuildCompanyUi(layers);
    BuildPartnerUi(layers);
    // Has to follow BuildDevelopmentUi. The card is looked up at this moment, and before the
    // development pages exist the lookup would return an empty one.
    BuildSalesUi(layers, CurrentTitleCard(layers));
    BuildFinancesUi(layers);
    BuildProgressUi(layers);
    BuildCareerUi(layers);
    BuildGameSpeedUi(layers);
    // Hints first, so the shortfall notices are drawn over them.
    BuildTutorialUi(layers);
    BuildShortfallPromptsUi(layers);
    BuildTabsUi(layers);
    // The option is read once per build, so a change to it does not add or remove the tools in a
    // scene already built.
    if (GameOptions::Current().debugTools) BuildDebugToolsUi(layers);
    BuildSaveNoticeUi(layers);
    BuildEventNoticesUi(layers);
    BuildGameMenuUi(layers);

    root->CreateChild("GlobalController")->Attach(std::move(global));
    Sound::PlayMusic(sounds::Music);
}

void BuildMenuScene(Scene& scene) {
    GameObject* root = scene.root();
    // The menu's words come from the packs too; the game scene loads them again on each visit.
    root->CreateChild("LanguageController")->AddComponent<LanguageController>()->LoadLanguagePack();
    auto* back = ui::Picture(root, "Background", {0, 0, 1280, 720}, "Room/background");
    // Lets the picture stretch to the full 1280 by 720 instead of keeping its own proportions.
    back->preserveAspect = false;
    ui::Panel(root, "Shade", {0, 0, 1280, 720}, ui::palette::TopBar.WithAlpha(0.35f), 0)
        ->GetComponent<Image>()
        ->raycastTarget = false;
    // Centred on the screen: (1280 - 400) / 2 = 440 and (720 - 488) / 2 = 116.
    GameObject* menu = ui::Panel(root, "Menu", {440, 116, 400, 488});
    menu->GetComponent<Image>()->outlineColor = ui::palette::PanelEdge;
    menu->GetComponent<Image>()->outlineWidth = 2;
    ui::Label(menu, "Title", {0, 24, 400, 44}, Tr("Menu_GameTitle"), 38, ui::palette::Ink, TextAlign::Center);
    ui::Label(menu, "Subtitle", {0, 72, 400, 28}, Tr("Menu_Subtitle"), ui::type::Small, ui::palette::SoftInk,
              TextAlign::Center);
    GameObject* overlay = root->CreateChild("Overlay", {0, 0, 1280, 720});
    // Over the sign-in screen too, so that a player who does not read this language finds the others first; the
    // menu is built again in the language chosen, signed in as it was.
    BuildLanguagePicker(root, {16, 16, 268, 40})->onChoose = [](const std::string& code) {
        // The order counts. The language is stored first because the rebuilt menu loads its pack
        // at the start of its build. The return mark must also be set before the load, since the
        // sign-in script takes it when it starts and only then resumes the stored sign-in.
        LanguageController::Remember(code);
        Fangchenmi::ReturnFromGame();
        SceneManager::LoadScene("CaiDan");
    };
    GameObject* dialogs = root->CreateChild("Dialogs", {0, 0, 1280, 720});
    GameObject* controllers = root->CreateChild("Controllers", {0, 0, 0, 0});
    MenuSceneLayers layers{scene, menu, overlay, dialogs, controllers};

    controllers->CreateChild("KeyboardShortcuts")->AddComponent<KeyboardShortcuts>();
    auto* menuController = controllers->CreateChild("Fangchenmi")->AddComponent<Fangchenmi>();
    BuildSlotChooserUi(layers);
    BuildServicesMenuUi(layers);
    // Built before its button, because the click handler below is bound to this very panel.
    SoundPanel* sound = BuildSoundPanelUi(dialogs, controllers);
    BuildHallOfFameMenuUi(layers);
    layers.AddMenuButton("Sound", Tr("Menu_Sound"))->onClick.Add(sound, "SoundPanel.Open", &SoundPanel::Open);
    layers.AddMenuButton("ExitGame", Tr("Menu_ExitGame"))
        ->onClick.Add(menuController, "Fangchenmi.OnExitGame", &Fangchenmi::OnExitGame);
    Sound::PlayMusic(sounds::Music);
}
}  // namespace

void RegisterScenes() {
    // Both are static functions that look up the running scene's gateway at each call, so
    // connecting them once is enough, even before a scene exists.
    ConnectRewardedVideos({&Ads::PlayAd, &Ads::Ready});
    Sound::SetClickEffect(sounds::Click);
    // These names are the keys that LoadScene and PrepareToLoad use, so a renamed scene has to
    // change in each of those places.
    SceneManager::Register("SampleScene", BuildGameScene);
    SceneManager::Register("CaiDan", BuildMenuScene);
}

// Does nothing for scenes other than the game. The slot is taken at the time of the call, so it
// must be chosen beforehand.
void PrepareToLoad(const std::string& scene) {
    if (scene == "SampleScene") SavaController::ReadAhead(SaveSlots::Current());
}
