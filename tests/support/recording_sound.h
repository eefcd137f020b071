// A sound backend that hears nothing and remembers every request, installed for as long as it lives.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sound.h"

class RecordingSound : public SoundBackend {
public:
    struct Played {
        std::string name;
        float volume;
    };

    RecordingSound() { Sound::SetBackend(this); }
    ~RecordingSound() override { Sound::SetBackend(nullptr); }
    RecordingSound(const RecordingSound&) = delete;
    RecordingSound& operator=(const RecordingSound&) = delete;

    void PlayEffect(const std::string& name, float volume) override { effects.push_back({name, volume}); }
    void PlayMusic(const std::string& name, float volume) override {
        music = name;
        musicVolume = volume;
        ++musicStarts;
    }
    void StopMusic() override { music.clear(); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }

    int Count(const std::string& name) const {
        return static_cast<int>(
            std::count_if(effects.begin(), effects.end(), [&](const Played& p) { return p.name == name; }));
    }
    // The effects played, without the clicks of the buttons that led to them.
    std::vector<std::string> EffectsBesides(const std::string& skipped) const {
        std::vector<std::string> names;
        for (const Played& p : effects)
            if (p.name != skipped) names.push_back(p.name);
        return names;
    }

    std::vector<Played> effects;
    std::string music;
    float musicVolume = 0;
    int musicStarts = 0;
};
