/*
 * Translates between whole percents and the engine's volumes of 0 to 1, and keeps the preferences
 * in step with the engine. No copy is held here: the getters ask the engine, so Load has to run
 * before they reflect the saved values. The setters apply a change first and save it afterwards.
 */
#include "game/core/sound_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/preferences.h"
#include "engine/sound.h"
#include "game/core/controller_call.h"
#include "game/core/language.h"
#include "game/core/message_log.h"

namespace {
constexpr const char* kMusicKey = "sound.musicVolume";
constexpr const char* kEffectsKey = "sound.effectsVolume";
constexpr const char* kMutedKey = "sound.muted";

// Rounded, not cut off: a percent divided by 100 is seldom exact in a float, and truncation could
// return the percent below it.
int Percent(float volume) { return static_cast<int>(std::lround(volume * 100)); }
float Volume(int percent) { return static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f; }

void Remember(const char* key, int percent) {
    // The same clamp as in Volume, so 130 is applied as 1.0 and stored as 100.
    Preferences::SetInt(key, std::clamp(percent, 0, 100));
    Preferences::Save();
}
}  // namespace

void SoundSettings::Load() {
    Sound::SetMusicVolume(Volume(Preferences::GetInt(kMusicKey, kDefaultMusic)));
    Sound::SetEffectsVolume(Volume(Preferences::GetInt(kEffectsKey, kDefaultEffects)));
    Sound::SetMuted(Preferences::GetBool(kMutedKey, false));
}

int SoundSettings::musicPercent() { return Percent(Sound::musicVolume()); }
int SoundSettings::effectsPercent() { return Percent(Sound::effectsVolume()); }

void SoundSettings::SetMusic(int percent) {
    Sound::SetMusicVolume(Volume(percent));
    Remember(kMusicKey, percent);
}

void SoundSettings::SetEffects(int percent) {
    Sound::SetEffectsVolume(Volume(percent));
    Remember(kEffectsKey, percent);
}

void SoundSettings::SetMuted(bool on) {
    Sound::SetMuted(on);
    Preferences::SetBool(kMutedKey, on);
    Preferences::Save();
}

void SoundSettings::ToggleMute() {
    SetMuted(!Sound::muted());
    With<MSGcontroller>([](auto& log) {
        // Read after SetMuted, so the text names the new state.
        log.AddMsg(LanguageController::GetLocalT(Sound::muted() ? "MSG_SoundMuted" : "MSG_SoundOn"));
    });
}
