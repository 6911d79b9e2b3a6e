/*
 * Splits a signal into low, band and high outputs, one sample at a time; set() leaves the running
 * state alone, so cutoff can change mid-signal.
 */
#include "Svf.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace synth {

void Svf::set(double cutoffHz, double q) {
    // The cap holds the tan argument to 0.45 pi, short of the pole at pi/2.
    const double fc = std::clamp(cutoffHz, 10.0, 0.45 * kRate);
    const double g = std::tan(kPi * fc / kRate);
    k_ = 1.0 / std::max(q, 0.1);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Svf::Out Svf::process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // Updated last, because v1 and v2 need the previous state.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

}  // namespace synth
