// The recipes: each makes one sound of the game.
#pragma once

#include "synth.h"

namespace snd {

constexpr int kEffectRate = 44100;
constexpr int kMusicRate = 22050;  // the calm music has little above 5 kHz; half the rate keeps the file small

Buffer click();
Buffer purchase();
Buffer studySuccess();
Buffer levelUp();
Buffer developmentDone();
Buffer revenue();
Buffer achievement();
Buffer monthlyCharge();
Buffer bankruptcyWarning();
Buffer videoEnd();

// One calm loop of 16 bars, seamless from its end to its start.
Buffer calmMusic();

}  // namespace snd
