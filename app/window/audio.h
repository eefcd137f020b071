// The speakers: SDL_mixer behind the engine's sound interface. An effect is read from Resources/<name>.wav on
// its first use and kept; the music is read whole (as every asset is, Resources::ReadFile), streams from memory and
// loops. A file that is missing or does not read is
// logged once and skipped: the game goes on without that sound.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/sound.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

class MixerSound : public SoundBackend {
public:
    // Opens the audio device (SDL's audio must be initialised); nullptr, with the reason, when there is none.
    static std::unique_ptr<MixerSound> Open(std::string* why);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void PlayEffect(const std::string& name, float volume) override;
    void PlayMusic(const std::string& name, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;

    // The driver SDL chose ("pulseaudio", "alsa", "disk", "dummy").
    std::string driver() const;

private:
    MixerSound() = default;
    Mix_Chunk* Effect(const std::string& name);

    std::unordered_map<std::string, Mix_Chunk*> effects_;  // nullptr: missing or unreadable, not tried again
    Mix_Music* music_ = nullptr;
    std::string musicBytes_;  // what music_ streams from
};

// The window's sound for as long as it lives: opens the device and installs it as the game's sound, or says
// once in the log why the game is silent (no device; the dummy driver plays to nowhere).
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

private:
    bool initialised_ = false;
    std::unique_ptr<MixerSound> mixer_;
};
