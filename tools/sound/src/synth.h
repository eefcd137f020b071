// A small synthesiser: mono sample buffers, tones made of decaying partials, FM tones (electric piano, bells),
// filtered noise and a room reverb. Everything is deterministic, so the same program writes the same files.
#pragma once

#include <cstdint>
#include <vector>

namespace snd {

struct Buffer {
    int rate = 44100;
    std::vector<float> samples;

    Buffer(int sampleRate, double seconds);
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    // Adds `other` from `at` seconds on, times `gain`; with `wrap`, what runs past the end comes in at the start
    // (a loop whose last notes ring on into its first bar).
    void mix(const Buffer& other, double at, float gain = 1, bool wrap = false);
    void scale(float gain);
    float peak() const;
    void normalize(float targetPeak);
    // Fades in over `in` seconds and out over the last `out`, so a one-shot sound starts and stops without a click.
    void fade(double in, double out);
};

// Loudness over time: a linear attack, then an exponential decay with time constant `tau` (0: held), and a
// linear fade over the last `release` seconds of the tone.
struct Envelope {
    double attack = 0.004;
    double tau = 0.3;
    double release = 0.02;
    double at(double t, double length) const;
};

// One partial of a tone: frequency ratio to the fundamental, level, and how many times faster than the
// fundamental it dies away.
struct Partial {
    double ratio;
    double level;
    double decay = 1;
};

double midiHz(double note);

Buffer tone(int rate, double hz, double seconds, const Envelope& envelope, const std::vector<Partial>& partials);
// Two-operator FM: the modulator at `ratio` times the carrier, its depth `index` fading with `indexTau`.
Buffer fmTone(int rate, double hz, double seconds, const Envelope& envelope, double ratio, double index,
              double indexTau);
// The same tone twice, a few cents apart, for a soft chorus (the pad).
Buffer detunedPad(int rate, double hz, double seconds, const Envelope& envelope, const std::vector<Partial>& partials,
                  double cents);
Buffer noise(int rate, double seconds, const Envelope& envelope, uint32_t seed);

void lowpass(Buffer& b, double cutoffHz);
void highpass(Buffer& b, double cutoffHz);
// A small room: parallel damped combs into allpasses. With `loop`, the tail of the end rings into the start.
void reverb(Buffer& b, double wet, double room, bool loop = false);

}  // namespace snd
