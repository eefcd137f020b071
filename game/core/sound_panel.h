// The sound settings panel (from the game menu, or the title screen's Sound button): a volume slider for the
// music and one for the effects, each with its figure, and a mute switch. Every change is heard at once and
// remembered for the next start.
#pragma once

#include "engine/registry.h"
#include "engine/widgets.h"

class SoundPanel : public StaticScript<SoundPanel> {
public:
    SOLODEV_CLASS_NAME(SoundPanel)

    GameObject* panel = nullptr;  // the whole dialog (backdrop and panel)
    Slider* musicSlider = nullptr;
    Slider* effectsSlider = nullptr;
    Text* musicFigure = nullptr;
    Text* effectsFigure = nullptr;
    Toggle* muteToggle = nullptr;

    bool isOpen() const { return panel && panel->activeSelf(); }
    void Open();
    void Close();
    void OnMusicVolume(float percent);
    // The click is played at the new volume, so the player hears what was chosen.
    void OnEffectsVolume(float percent);
    void OnMute(bool on);
    // The switch follows the M key while the panel is open.
    void Update() override;

private:
    void ShowFigures();
    void ShowMute();
};
