/*
 * Runs the buttons of the in-game menu. Opening shows the panel and takes a menu hold on
 * GamePause, and Continue hides the panel and releases it. The actions that load a scene or quit
 * save first; when that save fails they stay in the menu and put the reason for staying in the
 * status text.
 */
#include "game/core/game_menu.h"

#include "engine/platform.h"
#include "engine/scene.h"
#include "game/core/controller_call.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/menu.h"
#include "game/core/pause.h"
#include "game/core/sound_panel.h"
#include "game/core/widget_helpers.h"

namespace {
void Hold(bool held) {
    With<GamePause>([&](auto& pause) { pause.SetMenuHold(held); });
}
bool SaveNow() {
    return With<GlobalController>([](auto& g) { return g.SaveOnQuit(); }, true);
}
}  // namespace

void GameMenu::Open() {
    // Opening again while the menu shows would wipe the status text and forget a quit warning
    // already given.
    if (isOpen()) return;
    quitUnsaved_ = false;
    SetText(status, "");
    SetActive(panel, true);
    Hold(true);
}

void GameMenu::Continue() {
    SetActive(panel, false);
    Hold(false);
}

void GameMenu::SaveGame() {
    // A failed save also shows the save notice with its reason.
    SetText(status, SaveNow() ? Tr("GameMenu_Saved") : Tr("GameMenu_SaveFailed"));
}

void GameMenu::OpenSound() {
    With<SoundPanel>([](auto& panel) { panel.Open(); });
}

void GameMenu::BackToMenu() {
    if (!SaveNow()) {
        SetText(status, Tr("GameMenu_LeaveFailed"));
        return;
    }
    Fangchenmi::ReturnFromGame();
    SceneManager::LoadScene("CaiDan");
}

void GameMenu::ChangeLanguage(const std::string& code) {
    if (!SaveNow()) {
        SetText(status, Tr("GameMenu_LanguageSaveFailed"));
        return;
    }
    // Remembered before the load, because the reloaded scene takes its words from this code.
    LanguageController::Remember(code);
    SceneManager::LoadScene("SampleScene");
}

void GameMenu::QuitGame() {
    // The save is tried again on the second press too; the flag only lets a failure through.
    if (!SaveNow() && !quitUnsaved_) {
        quitUnsaved_ = true;
        SetText(status, Tr("GameMenu_QuitFailed"));
        return;
    }
    Application::Quit();
}
