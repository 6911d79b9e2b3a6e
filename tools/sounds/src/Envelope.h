#pragma once
// Amplitude and parameter curves over time (all times in seconds).

#include <algorithm>
#include <cmath>

namespace synth {

inline double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

inline double smoothstep(double x) {
    x = clamp01(x);
    return x * x * (3.0 - 2.0 * x);
}

// Exponential glide between two positive values, x from 0 to 1.
inline double glide(double from, double to, double x) { return from * std::pow(to / from, clamp01(x)); }

// Raised-cosine rise over `attack`, then exponential decay with time constant `decay`.
inline double attackDecay(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return 0.5 - 0.5 * std::cos(3.14159265358979323846 * t / attack);
    return std::exp(-(t - attack) / decay);
}

// Classic envelope for a note held for `held` seconds; the release is exponential-ish and reaches
// silence at held + release.
inline double adsr(double t, double held, double attack, double decay, double sustain, double release) {
    if (t < 0.0) return 0.0;
    auto level = [&](double u) {
        if (u < attack) return 0.5 - 0.5 * std::cos(3.14159265358979323846 * u / attack);
        return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
    };
    if (t < held) return level(t);
    const double r = (t - held) / release;
    if (r >= 1.0) return 0.0;
    return level(held) * (1.0 - r) * (1.0 - r);
}

}  // namespace synth
