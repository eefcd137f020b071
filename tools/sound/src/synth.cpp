/*
 * Builds sounds sample by sample and shapes them in place. The generators each return a new
 * buffer, with an Envelope giving the loudness at each moment; Buffer::mix then layers such
 * buffers into a longer one. Filters and reverb rewrite the buffer they are given and keep its
 * length, so room for a ringing tail has to be there beforehand. Filter and reverb state lives
 * only for one call, and noise starts from an explicit seed, so nothing carries over between
 * sounds.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace snd {
namespace {
constexpr double kTau = 6.283185307179586;

// Rounds to the nearest sample and treats negative times as zero: 0.05 s at 44100 Hz gives 2205.
size_t SampleCount(int rate, double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * rate + 0.5); }

// One damped feedback comb of the reverb.
struct Comb {
    // A ring buffer whose length is the delay: pos is read first and then overwritten, so a value
    // comes back line.size() calls later.
    std::vector<float> line;
    size_t pos = 0;
    float feedback, damp, store = 0;
    // At least one slot, because process() takes the position modulo the length.
    Comb(size_t length, float fb, float d) : line(std::max<size_t>(1, length)), feedback(fb), damp(d) {}
    float process(float in) {
        const float out = line[pos];
        // A one-pole lowpass inside the feedback path: each trip round the line loses more treble
        // than bass, as echoes in a room do.
        store = out * (1 - damp) + store * damp;
        line[pos] = in + store * feedback;
        pos = (pos + 1) % line.size();
        return out;
    }
};

// Multiplies the echoes coming from the combs. A single 1 comes out as -1 at once, then as 1, 0.5,
// 0.25 and so on, one line length apart.
struct Allpass {
    std::vector<float> line;
    size_t pos = 0;
    explicit Allpass(size_t length) : line(std::max<size_t>(1, length)) {}
    float process(float in) {
        const float delayed = line[pos];
        const float out = delayed - in;
        line[pos] = in + delayed * 0.5f;
        pos = (pos + 1) % line.size();
        return out;
    }
};
}  // namespace

Buffer::Buffer(int sampleRate, double seconds) : rate(sampleRate), samples(SampleCount(sampleRate, seconds), 0.0f) {}

// Samples are added one to one without resampling, so both buffers must have the same rate. The
// target never grows: without wrap, whatever falls outside it is dropped.
void Buffer::mix(const Buffer& other, double at, float gain, bool wrap) {
    const long start = std::lround(at * rate);
    const long n = static_cast<long>(samples.size());
    for (size_t i = 0; i < other.samples.size(); ++i) {
        long j = start + static_cast<long>(i);
        // The remainder of a negative number is negative in C++, hence the second step: with n =
        // 100, -30 becomes 70.
        if (wrap && n > 0) j = ((j % n) + n) % n;
        if (j >= 0 && j < n) samples[static_cast<size_t>(j)] += other.samples[i] * gain;
    }
}

void Buffer::scale(float gain) {
    for (float& s : samples) s *= gain;
}

float Buffer::peak() const {
    float p = 0;
    for (float s : samples) p = std::max(p, std::abs(s));
    return p;
}

void Buffer::normalize(float targetPeak) {
    const float p = peak();
    // A silent buffer has no peak to scale from and stays as it is.
    if (p > 0) scale(targetPeak / p);
}

void Buffer::fade(double in, double out) {
    // Each ramp is held to half the buffer so the two cannot overlap. A 2205-sample click asked to
    // fade out over 0.08 s (3528 samples) fades over its last 1102.
    const size_t a = std::min(samples.size() / 2, SampleCount(rate, in));
    const size_t z = std::min(samples.size() / 2, SampleCount(rate, out));
    for (size_t i = 0; i < a; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(a);
    for (size_t i = 0; i < z; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(z);
}

double Envelope::at(double t, double length) const {
    if (t < 0 || t >= length) return 0;
    double a = attack > 0 && t < attack ? t / attack : 1.0;
    // Decay counts from the end of the attack, so the curve peaks at 1 there. The release
    // multiplies on top: held at 1 for 0.17 s with a release of 0.04, it is 0.5 at 0.15 s.
    if (tau > 0 && t > attack) a *= std::exp(-(t - attack) / tau);
    if (release > 0 && t > length - release) a *= (length - t) / release;
    return a;
}

// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880. Fractions are allowed.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Buffer tone(int rate, double hz, double seconds, const Envelope& envelope, const std::vector<Partial>& partials) {
    Buffer b(rate, seconds);
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        if (f >= rate / 2.0) continue;  // above what the rate can carry
        Envelope e = envelope;
        // Higher partials get a shorter time constant: tau 0.12 with decay 6 becomes 0.02. A tau
        // of 0 means held and stays so for every partial.
        if (e.tau > 0) e.tau /= p.decay;
        for (size_t i = 0; i < b.samples.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            b.samples[i] += static_cast<float>(p.level * e.at(t, seconds) * std::sin(kTau * f * t));
        }
    }
    return b;
}

Buffer fmTone(int rate, double hz, double seconds, const Envelope& envelope, double ratio, double index,
              double indexTau) {
    Buffer b(rate, seconds);
    for (size_t i = 0; i < b.samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // As the depth shrinks the overtones fade and the tone nears a plain sine. indexTau must
        // be above zero, or the first sample becomes 0/0.
        const double depth = index * std::exp(-t / indexTau);
        const double mod = depth * std::sin(kTau * hz * ratio * t);
        b.samples[i] = static_cast<float>(envelope.at(t, seconds) * std::sin(kTau * hz * t + mod));
    }
    return b;
}

Buffer detunedPad(int rate, double hz, double seconds, const Envelope& envelope, const std::vector<Partial>& partials,
                  double cents) {
    // Applied once up and once down, so 6 cents puts the two tones 12 cents apart.
    const double spread = std::pow(2.0, cents / 1200.0);
    Buffer b = tone(rate, hz * spread, seconds, envelope, partials);
    b.mix(tone(rate, hz / spread, seconds, envelope, partials), 0);
    b.scale(0.5f);
    return b;
}

Buffer noise(int rate, double seconds, const Envelope& envelope, uint32_t seed) {
    Buffer b(rate, seconds);
    // Xorshift never leaves zero, so a zero seed is replaced by 1.
    uint32_t x = seed ? seed : 1;
    for (size_t i = 0; i < b.samples.size(); ++i) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;  // xorshift
        const double white = static_cast<double>(x) / 4294967295.0 * 2 - 1;
        b.samples[i] = static_cast<float>(white * envelope.at(static_cast<double>(i) / rate, seconds));
    }
    return b;
}

void lowpass(Buffer& b, double cutoffHz) {
    // The share of the gap to the input closed at each sample; 3000 Hz at 44100 gives about 0.35.
    const float a = static_cast<float>(1 - std::exp(-kTau * cutoffHz / b.rate));
    float y = 0;
    for (float& s : b.samples) s = y += a * (s - y);
}

// Tracks the low part as lowpass() does and subtracts it, leaving what is above the cutoff.
void highpass(Buffer& b, double cutoffHz) {
    const float a = static_cast<float>(1 - std::exp(-kTau * cutoffHz / b.rate));
    float low = 0;
    for (float& s : b.samples) {
        low += a * (s - low);
        s -= low;
    }
}

void reverb(Buffer& b, double wet, double room, bool loop) {
    // Delay lengths are given for 44100 Hz and scaled to keep the same times: 1116 becomes 558 at
    // 22050.
    const double scale = b.rate / 44100.0;
    // Must stay below 1 for the echoes to die away; a room from 0 to 1 gives 0.7 to 0.98.
    const float feedback = static_cast<float>(0.7 + 0.28 * room);
    std::vector<Comb> combs;
    for (int length : {1116, 1188, 1277, 1356, 1422, 1491})
        combs.emplace_back(static_cast<size_t>(length * scale), feedback, 0.25f);
    std::vector<Allpass> allpasses;
    for (int length : {556, 441, 341}) allpasses.emplace_back(static_cast<size_t>(length * scale));
    auto run = [&](float in) {
        float out = 0;
        for (Comb& c : combs) out += c.process(in);
        for (Allpass& a : allpasses) out = a.process(out);
        return out / static_cast<float>(combs.size());
    };
    // A loop is heard over and over: one pass fills the room with its end, the second is kept.
    if (loop)
        for (float s : b.samples) run(s);
    // The dry signal gives way by half the wet amount: wet 0.3 leaves 0.85 of it.
    const float dry = static_cast<float>(1 - wet * 0.5), w = static_cast<float>(wet);
    for (float& s : b.samples) s = s * dry + run(s) * w;
}

}  // namespace snd
