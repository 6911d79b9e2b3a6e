#pragma once
// The two music loops (stereo, seamless).

#include "Clip.h"

namespace synth {

Clip menuMusic();  // relaxed, 80 bpm, 16 bars in F major
Clip raceMusic();  // lively, 128 bpm, 16 bars in C major

}  // namespace synth
