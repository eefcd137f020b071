/*
 * Keeps the sound state (backend, wanted music, volumes, mute) in one place and passes requests on
 * to the backend when there is one. An effect without a backend is dropped, while the music name
 * is remembered and played once a backend is installed.
 */
#include "engine/sound.h"

#include <algorithm>
#include <unordered_map>

#include "engine/log.h"
#include "engine/time.h"

namespace {
// Frame -1 marks an effect never played, so its first request is not held back by the gap.
struct LastPlayed {
    long long frame = -1;
    double time = 0;
};

struct State {
    SoundBackend* backend = nullptr;
    std::string music;
    std::string click;
    float effects = 1, musicVolume = 1;
    bool muted = false;
    bool reportedSilent = false;
    std::unordered_map<std::string, LastPlayed> last;
};
State& S() {
    static State s;
    return s;
}

float Clamp(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Mute turns the music down to 0 rather than stopping it, so the track need not be started again
// afterwards.
float AudibleMusic() { return S().muted ? 0.0f : S().musicVolume; }
}  // namespace

std::string& Sound::musicName() { return S().music; }

void Sound::PlayEffect(const std::string& name, double minGapSeconds) {
    State& s = S();
    if (!s.backend || s.muted || s.effects <= 0 || name.empty()) return;
    const double now = Time::unscaledTime;
    LastPlayed& last = s.last[name];
    // Time is compared as well as frame, since Time::Reset makes frame numbers repeat. With a gap
    // of 0.1, an effect played at 5.00 is dropped at 5.05 and heard at 5.20.
    const bool sameFrame = last.frame == Time::frameCount && last.time == now;
    // A clock that went back (a new game started) counts as long ago.
    const bool tooSoon = now >= last.time && now - last.time < minGapSeconds && last.frame >= 0;
    if (sameFrame || tooSoon) return;
    last = {Time::frameCount, now};
    s.backend->PlayEffect(name, s.effects);
}

void Sound::PlayClick() { PlayEffect(S().click); }
void Sound::SetClickEffect(const std::string& name) { S().click = name; }

void Sound::PlayMusic(const std::string& name) {
    State& s = S();
    if (name == s.music) return;
    s.music = name;
    if (s.backend) s.backend->PlayMusic(name, AudibleMusic());
}

void Sound::StopMusic() {
    State& s = S();
    if (s.music.empty()) return;
    s.music.clear();
    if (s.backend) s.backend->StopMusic();
}

float Sound::effectsVolume() { return S().effects; }
float Sound::musicVolume() { return S().musicVolume; }
bool Sound::muted() { return S().muted; }

// The backend is not told: the volume goes along with each effect.
void Sound::SetEffectsVolume(float volume) { S().effects = Clamp(volume); }

void Sound::SetMusicVolume(float volume) {
    S().musicVolume = Clamp(volume);
    if (S().backend) S().backend->SetMusicVolume(AudibleMusic());
}

void Sound::SetMuted(bool on) {
    S().muted = on;
    if (S().backend) S().backend->SetMusicVolume(AudibleMusic());
}

void Sound::SetBackend(SoundBackend* backend) {
    State& s = S();
    // The outgoing backend is called here, so it must still exist when it is replaced.
    if (s.backend && !s.music.empty()) s.backend->StopMusic();
    s.backend = backend;
    if (s.backend && !s.music.empty()) s.backend->PlayMusic(s.music, AudibleMusic());
}

SoundBackend* Sound::backend() { return S().backend; }

void Sound::ReportSilent(const std::string& why) {
    if (S().reportedSilent) return;
    S().reportedSilent = true;
    Debug::Log("no sound: " + why + "; the game runs silent");
}

void Sound::Reset() { S() = State{}; }
