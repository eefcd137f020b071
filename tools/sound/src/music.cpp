// The calm loop: a soft pad, a broken-chord electric piano, a round bass and a simple tune, 16 bars at 76 beats
// a minute. Notes that ring past the last bar come back in at the first, so the loop has no seam.
#include <cmath>

#include "sounds.h"

namespace snd {
namespace {
constexpr int R = kMusicRate;
constexpr double kBeat = 60.0 / 76;
constexpr int kBars = 16, kBeatsPerBar = 4;

struct Chord {
    double root;      // the bass, MIDI
    double tones[4];  // the voicing of the pad, MIDI
};

// Fmaj7 Em7 Dm7 Cmaj7 | Fmaj7 Em7 Dm7 G6 | Am7 Em7 Fmaj7 Cmaj7 | Dm7 Em7 Fmaj7 G6
constexpr Chord kF{41, {53, 57, 60, 64}}, kEm{40, {52, 55, 59, 62}}, kDm{38, {50, 53, 57, 60}},
    kC{36, {48, 52, 55, 59}}, kAm{45, {52, 55, 57, 60}}, kG{43, {50, 55, 59, 64}};
constexpr Chord kProgression[kBars] = {kF, kEm, kDm, kC, kF, kEm, kDm, kG, kAm, kEm, kF, kC, kDm, kEm, kF, kG};

struct Note {
    double pitch;
    double beat;  // from the start of the loop
    double beats;
};

// The tune: silent for the first four bars, then two phrases and their answer.
constexpr Note kTune[] = {
    {81, 16, 1.5}, {79, 17.5, 0.5}, {76, 18, 2}, {74, 20, 1},   {76, 21, 1},     {79, 22, 2},
    {81, 24, 1.5}, {84, 25.5, 0.5}, {81, 26, 1}, {79, 27, 1},   {76, 28, 3},     {76, 32, 2},
    {72, 34, 2},   {71, 36, 2},     {67, 38, 2}, {69, 40, 2},   {72, 42, 2},     {76, 44, 4},
    {74, 48, 1},   {76, 49, 1},     {81, 50, 2}, {79, 52, 1.5}, {76, 53.5, 0.5}, {74, 54, 2},
    {72, 56, 1},   {74, 57, 1},     {76, 58, 1}, {79, 59, 1},   {74, 60, 4},
};

// Broken chord of eight eighths over the pad's tones, an octave up; the order of the tones of each eighth.
constexpr int kArpeggio[8] = {0, 2, 1, 3, 2, 1, 3, 2};

const std::vector<Partial> kPadTimbre = {{1, 1, 1}, {2, 0.18, 1}, {3, 0.06, 1}};
const std::vector<Partial> kBassTimbre = {{1, 1, 1}, {2, 0.35, 1.5}, {3, 0.12, 2}};

double At(double beat) { return beat * kBeat; }
}  // namespace

Buffer calmMusic() {
    const double length = kBars * kBeatsPerBar * kBeat;
    Buffer mix(R, length);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kProgression[bar];
        const double start = bar * kBeatsPerBar;
        // Pad: slow swell, held over the bar and fading into the next.
        for (double p : chord.tones)
            mix.mix(detunedPad(R, midiHz(p), At(kBeatsPerBar + 1.5), {0.9, 0, 1.4}, kPadTimbre, 6), At(start), 0.07f,
                    true);
        // Bass on beats one and three.
        for (double beat : {0.0, 2.0})
            mix.mix(tone(R, midiHz(chord.root), At(2.2), {0.02, 1.2, 0.3}, kBassTimbre), At(start + beat), 0.22f, true);
        // Electric piano, softer off the beat.
        for (int i = 0; i < 8; ++i) {
            const double pitch = chord.tones[kArpeggio[i]] + 12;
            const float level = i % 2 ? 0.09f : (i % 4 ? 0.12f : 0.15f);
            mix.mix(fmTone(R, midiHz(pitch), At(1.6), {0.004, 0.45, 0.3}, 1, 1.3, 0.25), At(start + i * 0.5), level,
                    true);
        }
    }
    for (const Note& n : kTune)
        mix.mix(fmTone(R, midiHz(n.pitch), At(n.beats + 1.2), {0.01, 0.5 + 0.25 * n.beats, 0.35}, 2, 0.8, 0.4),
                At(n.beat), 0.22f, true);
    lowpass(mix, 4500);
    reverb(mix, 0.3, 0.8, true);
    mix.normalize(0.6f);
    return mix;
}

}  // namespace snd
