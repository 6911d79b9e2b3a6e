/*
 * Mixes parts into left and right loop buffers, and runs stateful effects over a loop.
 */
#include "StereoBus.h"

#include <cmath>

namespace synth {

void StereoBus::add(const Mono& part, double gain, double pan) {
    // Maps pan -1..1 to 0..pi/2, so the squared gains sum to 1; centre gives about 0.707 each.
    const double angle = (pan + 1.0) * kPi / 4.0;
    mixWrapped(left_, part, 0, gain * std::cos(angle));
    mixWrapped(right_, part, 0, gain * std::sin(angle));
}

void StereoBus::addStereo(const Mono& left, const Mono& right, double gain) {
    mixWrapped(left_, left, 0, gain);
    mixWrapped(right_, right, 0, gain);
}

Mono processLooped(const Mono& loop, const std::function<float(float)>& effect) {
    // This pass only charges the effect's state; its output is dropped.
    for (float s : loop) effect(s);
    Mono out(loop.size());
    for (std::size_t i = 0; i < loop.size(); ++i) out[i] = effect(loop[i]);
    return out;
}

}  // namespace synth
