/*
 * Combines three independent holds, the player's, the menu's and the open panels', into the one
 * flag that stops time. Each change goes through Apply, so releasing one hold leaves the others in
 * force. The panel hold is worked out again when panels or the setting change.
 */
#include "game/core/pause.h"

#include <algorithm>

#include "engine/preferences.h"
#include "engine/time.h"
#include "game/core/event_notices.h"
#include "game/core/language.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"

namespace {
constexpr const char* kPauseWithPanelsKey = "game.pauseWithPanels";
constexpr const char* kPauseHintShownKey = "game.pauseWithPanelsHintShown";

}  // namespace

bool ManagementPanel::AnyOpen() {
    return std::any_of(All().begin(), All().end(), [](const ManagementPanel* p) { return p->isOpen(); });
}

void GamePause::Toggle() {
    playerPaused_ = !playerPaused_;
    Apply();
}

void GamePause::Resume() {
    playerPaused_ = false;
    Apply();
}

void GamePause::SetMenuHold(bool held) {
    menuHold_ = held;
    Apply();
}

bool GamePause::pauseWithPanels() { return Preferences::GetBool(kPauseWithPanelsKey, false); }

void GamePause::SetPauseWithPanels(bool on) {
    if (on != pauseWithPanels()) {
        Preferences::SetBool(kPauseWithPanelsKey, on);
        Preferences::Save();
    }
    // Runs even when the value is unchanged, so the toggle and its label match the stored setting.
    ShowSetting();
    // Applies the new setting at once to a panel that is already open.
    FollowPanels();
}

void GamePause::Start() { ShowSetting(); }

void GamePause::ShowSetting() {
    if (!pauseWithPanelsToggle) return;
    const bool on = pauseWithPanels();
    pauseWithPanelsToggle->SetIsOnWithoutNotify(on);
    SetText(ui::LabelOf(pauseWithPanelsToggle), on ? Tr("Core_PauseWithPanelsOn") : Tr("Core_PauseWithPanelsOff"));
}

void GamePause::FollowPanels() {
    const bool open = ManagementPanel::AnyOpen();
    const bool hold = open && pauseWithPanels();
    if (hold != panelHold_) {
        panelHold_ = hold;
        Apply();
    }
    // The first management panel a player opens tells once that the game can stand still while one is open.
    if (open && !panelWasOpen_ && !pauseWithPanels() && !Preferences::GetBool(kPauseHintShownKey, false)) {
        // Stored before the notice is shown, so later openings find it set and stay quiet.
        Preferences::SetBool(kPauseHintShownKey, true);
        Preferences::Save();
        ShowEventNotice("Icons/menu", LanguageController::GetLocalT("MSG_PausePanelsHint"));
    }
    // Updated last, so the hint above needs a change from closed to open; switching the setting
    // off under an open panel does not bring it up.
    panelWasOpen_ = open;
}

void GamePause::Apply() {
    Time::paused = playerPaused_ || menuHold_ || panelHold_;
    // The mark follows the player's own pause, not the menu's or a panel's hold.
    SetActive(mark, playerPaused_);
}

void GamePause::OnDestroy() { Time::paused = false; }  // the menu scene runs its time freely
