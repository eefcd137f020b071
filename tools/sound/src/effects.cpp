// Short effects: bright and rising for gains, low and falling for costs, soft for what happens often.
#include <initializer_list>

#include "sounds.h"

namespace snd {
namespace {
constexpr int R = kEffectRate;

const std::vector<Partial> kMarimba = {{1, 1, 1}, {4, 0.22, 5}, {9.9, 0.05, 9}};
const std::vector<Partial> kGlockenspiel = {{1, 1, 1}, {2.76, 0.28, 3}, {5.4, 0.1, 6}};
const std::vector<Partial> kSoftSquare = {{1, 1, 1}, {3, 0.3, 1.2}, {5, 0.12, 1.5}, {7, 0.05, 2}};
const std::vector<Partial> kHorn = {{1, 1, 1}, {2, 0.45, 1.1}, {3, 0.22, 1.3}, {4, 0.1, 1.6}};

// A note of `partials` at a MIDI pitch.
Buffer note(double pitch, double seconds, const Envelope& e, const std::vector<Partial>& partials) {
    return tone(R, midiHz(pitch), seconds, e, partials);
}

// Finishes a sound: the room's echo added (`wet` 0: none), its start and the end of its echo faded, its level set
// so that every effect sits where it belongs next to the music.
Buffer finish(Buffer b, float level, double wet = 0, double room = 0) {
    if (wet > 0) reverb(b, wet, room);
    b.fade(0.002, 0.08);
    b.normalize(level);
    return b;
}
}  // namespace

Buffer click() {
    Buffer b(R, 0.05);
    b.mix(tone(R, 1250, 0.05, {0.0008, 0.006, 0.01}, {{1, 1, 1}, {2.3, 0.4, 2}}), 0);
    Buffer tick = noise(R, 0.012, {0.0005, 0.002, 0.004}, 7);
    highpass(tick, 2500);
    b.mix(tick, 0, 0.5f);
    return finish(b, 0.32f);
}

Buffer purchase() {
    Buffer b(R, 0.75);
    Buffer drawer = noise(R, 0.05, {0.001, 0.015, 0.01}, 11);  // the "ka" of a till
    lowpass(drawer, 3000);
    highpass(drawer, 600);
    b.mix(drawer, 0, 0.6f);
    const Envelope ring{0.002, 0.16, 0.05};
    b.mix(fmTone(R, midiHz(91), 0.6, ring, 1.41, 2.2, 0.05), 0.045, 0.55f);  // G6
    b.mix(fmTone(R, midiHz(96), 0.7, ring, 1.41, 2.2, 0.05), 0.105, 0.6f);   // C7
    for (int i = 0; i < 5; ++i)                                              // coins settling
        b.mix(note(100 + (i % 3) * 2, 0.08, {0.001, 0.02, 0.01}, kGlockenspiel), 0.16 + 0.045 * i, 0.12f);
    return finish(b, 0.55f, 0.18, 0.4);
}

Buffer studySuccess() {
    Buffer b(R, 0.6);
    const Envelope e{0.002, 0.14, 0.05};
    b.mix(note(76, 0.45, e, kMarimba), 0);         // E5
    b.mix(note(81, 0.5, e, kMarimba), 0.1);        // A5
    b.mix(note(88, 0.4, e, kMarimba), 0.1, 0.2f);  // a soft octave over it
    return finish(b, 0.5f, 0.2, 0.5);
}

Buffer levelUp() {
    Buffer b(R, 1.1);
    const double pitches[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        b.mix(fmTone(R, midiHz(pitches[i]), last ? 0.9 : 0.35, {0.003, last ? 0.35 : 0.15, 0.06}, 1, 1.6, 0.12),
              0.075 * i, last ? 0.8f : 0.6f);
    }
    b.mix(note(96, 0.6, {0.002, 0.2, 0.1}, kGlockenspiel), 0.225, 0.25f);  // the sparkle on top
    return finish(b, 0.58f, 0.25, 0.6);
}

Buffer developmentDone() {
    Buffer b(R, 2.0);
    const Envelope pickup{0.02, 0.12, 0.04};
    for (double p : {67.0, 71.0, 74.0}) b.mix(note(p, 0.2, pickup, kHorn), 0, 0.3f);  // G4 B4 D5
    const Envelope held{0.03, 0.9, 0.4};
    for (double p : {60.0, 64.0, 67.0, 72.0}) b.mix(note(p, 1.6, held, kHorn), 0.22, 0.28f);  // C major
    b.mix(fmTone(R, midiHz(84), 1.2, {0.003, 0.4, 0.3}, 1, 1.2, 0.2), 0.22, 0.35f);
    lowpass(b, 5000);
    return finish(b, 0.6f, 0.3, 0.7);
}

Buffer revenue() {
    Buffer b(R, 0.4);
    const Envelope e{0.001, 0.07, 0.04};
    b.mix(fmTone(R, midiHz(95), 0.25, e, 1.41, 1.5, 0.03), 0);           // B6
    b.mix(fmTone(R, midiHz(100), 0.3, e, 1.41, 1.5, 0.03), 0.07, 0.7f);  // E7
    lowpass(b, 7000);
    return finish(b, 0.26f, 0.2, 0.4);  // soft: it comes with every few sales steps
}

Buffer achievement() {
    Buffer b(R, 1.8);
    const double run[] = {79, 84, 88, 91};  // G5 C6 E6 G6
    for (int i = 0; i < 4; ++i) b.mix(note(run[i], 0.4, {0.002, 0.12, 0.05}, kGlockenspiel), 0.055 * i, 0.5f);
    const Envelope shine{0.01, 0.7, 0.4};
    for (double p : {72.0, 76.0, 79.0, 84.0})
        b.mix(fmTone(R, midiHz(p), 1.5, shine, 1, 0.9, 0.4), 0.24, 0.3f);  // the chord that stays
    return finish(b, 0.6f, 0.3, 0.75);
}

Buffer monthlyCharge() {
    Buffer b(R, 0.7);
    const Envelope e{0.004, 0.18, 0.06};
    b.mix(note(64, 0.35, e, kSoftSquare), 0);              // E4
    b.mix(note(60, 0.5, e, kSoftSquare), 0.16);            // C4
    Buffer swish = noise(R, 0.25, {0.06, 0.08, 0.1}, 23);  // a bill slipping away
    lowpass(swish, 1800);
    b.mix(swish, 0.05, 0.15f);
    lowpass(b, 2500);
    return finish(b, 0.45f, 0.15, 0.4);
}

Buffer bankruptcyWarning() {
    Buffer b(R, 1.3);
    const Envelope pulse{0.01, 0, 0.04};
    for (int i = 0; i < 3; ++i) b.mix(note(i % 2 ? 65 : 69, 0.17, pulse, kSoftSquare), 0.25 * i, 0.5f);  // A4 F4
    b.mix(note(57, 0.5, {0.01, 0.25, 0.15}, kSoftSquare), 0.75, 0.55f);                                  // down to A3
    lowpass(b, 2200);
    return finish(b, 0.55f, 0.15, 0.4);
}

Buffer videoEnd() {
    Buffer b(R, 1.2);
    b.mix(fmTone(R, midiHz(84), 1.1, {0.002, 0.38, 0.2}, 3.5, 1.4, 0.15), 0);         // C6 bell
    b.mix(fmTone(R, midiHz(91), 0.9, {0.002, 0.3, 0.2}, 3.5, 1.0, 0.15), 0.0, 0.3f);  // its fifth
    return finish(b, 0.5f, 0.25, 0.6);
}

}  // namespace snd
