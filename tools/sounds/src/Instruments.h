#pragma once
// The game's instrument voices. Each call renders one note, release tail included: `hz` is the
// pitch, `held` how long the key is down (seconds), `vel` the strength from 0 to 1.

#include <cstdint>
#include <functional>
#include <vector>

#include "Dsp.h"
#include "Rng.h"

namespace synth {

struct Partial {
    double ratio;  // frequency relative to the note
    double gain;
    double decay;  // time constant in seconds
};

// Sum of decaying sine partials struck with a short raised-cosine attack; `length` in seconds.
Mono additive(double hz, double length, const std::vector<Partial>& partials, double attack);

// Struck metal and wood. `ring` scales the decay times.
Mono bell(double hz, double vel, double ring = 1.0);
Mono glock(double hz, double vel, double ring = 1.0);
Mono marimba(double hz, double vel);
Mono gong(double hz, double vel, double length);

// Sustained and plucked voices.
Mono ePiano(double hz, double held, double vel);
Mono pluck(double hz, double held, double vel);
Mono brass(double hz, double held, double vel);
Mono pad(double hz, double held, double vel);
Mono lead(double hz, double held, double vel);
Mono flute(double hz, double held, double vel);
Mono bass(double hz, double held, double vel);
Mono softBass(double hz, double held, double vel);

// Drums.
Mono kick(double vel);
Mono clap(double vel, Rng& rng);
Mono hat(double vel, Rng& rng);
Mono shaker(double vel, Rng& rng);

// White noise through a low-, band- or high-pass filter whose cutoff follows cutoffAt(t).
enum class Pass { Low, Band, High };
Mono filteredNoise(double length, const std::function<double(double)>& cutoffAt, double q, Pass pass, Rng& rng);

}  // namespace synth
