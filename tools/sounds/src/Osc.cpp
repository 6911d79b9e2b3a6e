/*
 * Keeps a phase counted in cycles, which each waveform reads through advance() before it moves on
 * by hz / kRate.
 */
#include "Osc.h"

#include <cmath>

#include "Dsp.h"

namespace synth {
namespace {

// Correction around a unit step at phase 0, for a phase increment dt per sample.
double polyBlep(double t, double dt) {
    // Just after the step: at t = 0 the result is -1, which turns the saw's raw -1 into 0, midway
    // through its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Osc::advance(double hz) {
    const double p = phase_;
    phase_ += hz / kRate;
    phase_ -= std::floor(phase_);
    return p;
}

double Osc::sine(double hz) { return std::sin(kTwoPi * advance(hz)); }

double Osc::saw(double hz) {
    const double dt = hz / kRate;
    const double p = advance(hz);
    return 2.0 * p - 1.0 - polyBlep(p, dt);
}

double Osc::pulse(double hz, double width) {
    const double dt = hz / kRate;
    const double p = advance(hz);
    // Phase measured from the falling edge: it is 0 where p equals width, so the second correction
    // is centred there.
    double shifted = p + 1.0 - width;
    shifted -= std::floor(shifted);
    return (p < width ? 1.0 : -1.0) + polyBlep(p, dt) - polyBlep(shifted, dt);
}

double Osc::triangle(double hz) {
    const double p = advance(hz);
    return 1.0 - 4.0 * std::fabs(p - 0.5);
}

}  // namespace synth
