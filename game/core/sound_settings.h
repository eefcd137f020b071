// The player's sound settings: the music and effects volumes (0 to 100) and mute. They are kept in the
// preferences file of the data folder and applied to the engine's sound at once.
#pragma once

class SoundSettings {
public:
    static constexpr int kDefaultMusic = 60, kDefaultEffects = 80;

    // From the preferences (a value outside 0..100 is brought within it; a missing one takes its default).
    static void Load();
    static int musicPercent();
    static int effectsPercent();
    // Each applies the change and writes the preferences file.
    static void SetMusic(int percent);
    static void SetEffects(int percent);
    static void SetMuted(bool on);
    // The M key: mute or unmute, and say so in the game's message log.
    static void ToggleMute();
};
