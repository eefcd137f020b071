/*
 * Builds the sound dialog and connects it to a new SoundPanel. Changes in the widgets reach the
 * controller through the bound callbacks, and the controller writes back through the pointers
 * stored here. The figures start empty and get their text from SoundPanel::Open.
 */
#include "game/core/sound_panel_ui.h"

#include "game/core/language.h"
#include "game/core/sound_panel.h"
#include "game/core/ui_kit.h"

namespace {
using namespace ui;
constexpr float kW = 480, kH = 372;

// A row of the panel: its name at the left, the slider, the figure at the right.
Slider* VolumeRow(GameObject* panel, const std::string& name, float y, const std::string& label, Text** figure) {
    Label(panel, name + "Label", {Pad + 8, y, 80, 44}, label, type::Body, palette::Ink);
    // The columns meet exactly: the label ends at Pad + 88, where the slider starts, and the
    // slider ends at Pad + 88 + kW - 2 * Pad - 160 = kW - Pad - 72, where the figure starts.
    // Change these offsets together.
    Slider* s = MakeSlider(panel, name + "Volume", {Pad + 88, y, kW - 2 * Pad - 160, 44}, 0, 100, true);
    *figure =
        Label(panel, name + "Figure", {kW - Pad - 72, y, 56, 44}, "", type::Body, palette::Accent, TextAlign::Right);
    return s;
}
}  // namespace

SoundPanel* BuildSoundPanelUi(GameObject* dialogs, GameObject* controllers) {
    auto* sound = controllers->CreateChild("SoundPanel")->AddComponent<SoundPanel>();
    Modal m = MakeModal(dialogs, "SoundWindow", kW, kH, Tr("Core_SoundTitle"));
    Label(m.panel, "Subtitle", {Pad, 56, kW - 2 * Pad, 26}, Tr("Core_SoundSubtitle"), type::Small, palette::SoftInk,
          TextAlign::Center);

    sound->musicSlider = VolumeRow(m.panel, "Music", 100, Tr("Core_SoundMusic"), &sound->musicFigure);
    sound->musicSlider->onValueChanged.Add(sound, "SoundPanel.OnMusicVolume", &SoundPanel::OnMusicVolume);
    sound->effectsSlider = VolumeRow(m.panel, "Effects", 160, Tr("Core_SoundEffects"), &sound->effectsFigure);
    sound->effectsSlider->onValueChanged.Add(sound, "SoundPanel.OnEffectsVolume", &SoundPanel::OnEffectsVolume);
    SetTooltip(sound->musicSlider->gameObject(), Tr("Core_SoundMusicTip"));
    SetTooltip(sound->effectsSlider->gameObject(), Tr("Core_SoundEffectsTip"));

    sound->muteToggle = MakeToggle(m.panel, "Mute", {Pad + 8, 222, kW - 2 * Pad - 16, 52}, Tr("Core_SoundMute"));
    sound->muteToggle->onValueChanged.Add(sound, "SoundPanel.OnMute", &SoundPanel::OnMute);
    SetTooltip(sound->muteToggle->gameObject(), Tr("Core_SoundMuteTip"));

    // Centred across the panel: (480 - 200) / 2 = 140 leaves the same margin on both sides.
    Button* done = MakeButton(m.panel, "Done", {(kW - 200) / 2, kH - 80, 200, ButtonH}, Tr("Core_Done"));
    done->onClick.Add(sound, "SoundPanel.Close", &SoundPanel::Close);
    SetWayOut(m.panel, done);
    // The root rather than m.panel, so that Open and Close switch the backdrop together with the
    // window.
    sound->panel = m.root;
    return sound;
}
