/*
 * Carries the player's changes from the widgets to SoundSettings and then redraws the figures and
 * the switch from the state that results, so the panel shows what was applied. Open fills the
 * widgets before it makes the dialog visible. Update watches for mute changes made outside the
 * panel.
 */
#include "game/core/sound_panel.h"

#include <cmath>

#include "engine/sound.h"
#include "game/core/game_sounds.h"
#include "game/core/language.h"
#include "game/core/sound_settings.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"

namespace {
int Whole(float percent) { return static_cast<int>(std::lround(percent)); }
}  // namespace

void SoundPanel::Open() {
    // Set without notifying, because a notified change would run OnMusicVolume and write the
    // preferences file merely because the panel opened.
    if (musicSlider) musicSlider->SetValueWithoutNotify(static_cast<float>(SoundSettings::musicPercent()));
    if (effectsSlider) effectsSlider->SetValueWithoutNotify(static_cast<float>(SoundSettings::effectsPercent()));
    ShowFigures();
    ShowMute();
    SetActive(panel, true);
}

void SoundPanel::Close() { SetActive(panel, false); }

void SoundPanel::OnMusicVolume(float percent) {
    SoundSettings::SetMusic(Whole(percent));
    ShowFigures();
}

void SoundPanel::OnEffectsVolume(float percent) {
    SoundSettings::SetEffects(Whole(percent));
    ShowFigures();
    Sound::PlayEffect(sounds::Click, 0.15);
}

void SoundPanel::OnMute(bool on) {
    SoundSettings::SetMuted(on);
    ShowMute();
}

void SoundPanel::Update() {
    // Redraws only on a difference, so the label isn't looked up and translated anew in each
    // update.
    if (isOpen() && muteToggle && muteToggle->isOn() != Sound::muted()) ShowMute();
}

void SoundPanel::ShowFigures() {
    SetText(musicFigure, std::to_string(SoundSettings::musicPercent()));
    SetText(effectsFigure, std::to_string(SoundSettings::effectsPercent()));
}

void SoundPanel::ShowMute() {
    if (!muteToggle) return;
    muteToggle->SetIsOnWithoutNotify(Sound::muted());
    SetText(ui::LabelOf(muteToggle), Sound::muted() ? Tr("Core_SoundMutedToggle") : Tr("Core_SoundMute"));
}
