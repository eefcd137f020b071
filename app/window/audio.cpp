/*
 * Plays effects and looping music through SDL_mixer behind the game's sound interface. AudioOutput
 * starts SDL's audio, opens the mixer and installs it as the backend, and undoes these steps in
 * reverse order when destroyed. A failure to start or open is reported and no backend is
 * installed. Effects stay cached by name, while one piece of music at a time streams from a buffer
 * that must outlive it.
 */
#include "app/window/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/resources.h"

namespace {
constexpr int kRate = 44100, kChannels = 2, kBufferFrames = 1024, kVoices = 16;
constexpr int kMusicFadeInMs = 1500;

// Loudness follows the square of the slider, so its middle sounds like the middle.
int MixerVolume(float volume) {
    // The middle of the slider, 0.5, gives 0.25 * 128 = 32; values outside 0 to 1 are clamped
    // first.
    const float v = std::clamp(volume, 0.0f, 1.0f);
    return static_cast<int>(std::lround(v * v * MIX_MAX_VOLUME));
}

// The bytes of Resources/<name>.wav, read as every asset is; false (with the reason logged) when they cannot be.
bool ReadSound(const std::string& name, const char* what, std::string& bytes) {
    std::string why;
    if (Resources::ReadFile(name + ".wav", bytes, &why)) return true;
    Debug::LogWarning(std::string(what) + " not found or unreadable: " + name + " (" + why + ")");
    return false;
}
}  // namespace

std::unique_ptr<MixerSound> MixerSound::Open(std::string* why) {
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        *why = std::string("cannot open the audio device (") + Mix_GetError() + ")";
        return nullptr;
    }
    Mix_AllocateChannels(kVoices);
    return std::unique_ptr<MixerSound>(new MixerSound());
}

MixerSound::~MixerSound() {
    // Playback is halted before the sounds are freed, and they are freed before the device closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, chunk] : effects_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

std::string MixerSound::driver() const {
    const char* d = SDL_GetCurrentAudioDriver();
    return d ? d : "";
}

Mix_Chunk* MixerSound::Effect(const std::string& name) {
    // A name whose load failed is found here too, as nullptr, so it is neither read nor logged
    // again.
    if (auto it = effects_.find(name); it != effects_.end()) return it->second;
    std::string bytes;
    Mix_Chunk* chunk = nullptr;
    if (ReadSound(name, "sound", bytes)) {
        // The samples are decoded into the chunk, so the bytes may go when this function returns;
        // the final 1 has SDL_mixer close the reader.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) Debug::LogWarning("sound not found or unreadable: " + name + " (" + Mix_GetError() + ")");
    }
    effects_.emplace(name, chunk);
    return chunk;
}

void MixerSound::PlayEffect(const std::string& name, float volume) {
    Mix_Chunk* chunk = Effect(name);
    if (!chunk) return;
    // The volume belongs to the chunk, so voices still playing this effect change with it.
    Mix_VolumeChunk(chunk, MixerVolume(volume));
    Mix_PlayChannel(-1, chunk, 0);  // every voice busy: this one is not heard
}

void MixerSound::PlayMusic(const std::string& name, float volume) {
    // The old music must go first, because the next line overwrites the bytes it streams from.
    StopMusic();
    if (!ReadSound(name, "music", musicBytes_)) return;
    // The music streams from the bytes, which stay until it stops.
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size())), 1);
    if (!music_) {
        Debug::LogWarning("music not found or unreadable: " + name + " (" + Mix_GetError() + ")");
        musicBytes_.clear();
        return;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    // The -1 repeats the music without end, and the fade rises to the volume set just above.
    Mix_FadeInMusic(music_, -1, kMusicFadeInMs);
}

void MixerSound::StopMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicBytes_.clear();
}

void MixerSound::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

AudioOutput::AudioOutput() {
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Sound::ReportSilent(std::string("cannot start SDL's audio (") + SDL_GetError() + ")");
        return;
    }
    // Kept apart from mixer_ so that the destructor also shuts SDL's audio down when no device
    // could be opened.
    initialised_ = true;
    mixer_ = MixerSound::Open(&why);
    if (!mixer_) {
        Sound::ReportSilent(why);
        return;
    }
    // The dummy driver plays to nowhere; everything else runs as with speakers.
    if (mixer_->driver() == "dummy")
        Sound::ReportSilent("the audio driver is dummy");
    else
        Debug::Log("sound through the " + mixer_->driver() + " audio driver");
    Sound::SetBackend(mixer_.get());
}

AudioOutput::~AudioOutput() {
    // The game lets go of the backend before it is destroyed, and the mixer closes its device
    // before SDL's audio ends.
    if (mixer_) Sound::SetBackend(nullptr);
    mixer_.reset();
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
