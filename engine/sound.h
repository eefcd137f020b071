// Sound: the game asks for an effect or the music by name (a resource path without extension, "Sounds/click");
// a backend makes it heard. The front end installs one that plays through the speakers; without a backend
// (headless runs, tests) the game is silent and runs the same. Volumes and mute live here, so every request
// is weighed the same way whatever plays it.
#pragma once

#include <string>

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Plays an effect once at a volume from 0 to 1 (already weighed by the effects volume).
    virtual void PlayEffect(const std::string& name, float volume) = 0;
    // Starts a track that loops until stopped or replaced, at a volume from 0 to 1.
    virtual void PlayMusic(const std::string& name, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

class Sound {
public:
    // An effect asked for again within `minGapSeconds` of real time (and always within the same frame) is
    // dropped, so a stream of events is heard as a few sounds rather than a roar. Muted or at volume 0 nothing
    // is played.
    static void PlayEffect(const std::string& name, double minGapSeconds = 0);
    // The click of every button and toggle pressed, when the game named one.
    static void PlayClick();
    static void SetClickEffect(const std::string& name);
    // Starts the track unless it already plays; the request stands while no backend is there and is carried
    // out when one is installed.
    static void PlayMusic(const std::string& name);
    static void StopMusic();
    static const std::string& music() { return musicName(); }

    // Volumes from 0 to 1 (clamped); mute silences both and keeps the volumes for when it is lifted.
    static float effectsVolume();
    static float musicVolume();
    static bool muted();
    static void SetEffectsVolume(float volume);
    static void SetMusicVolume(float volume);
    static void SetMuted(bool on);

    // nullptr: silent. The backend is not owned; the installer removes it before it goes away.
    static void SetBackend(SoundBackend* backend);
    static SoundBackend* backend();
    // Says once in the log why nothing is heard.
    static void ReportSilent(const std::string& why);
    // Back to the defaults (tests): no backend, no music, full volumes, not muted, nothing heard or said yet.
    static void Reset();

private:
    static std::string& musicName();
};
