#pragma once
// The music mix: parts panned onto a stereo bus, with effects that run as if the loop were
// already playing round (so the reverb tail of the last bar sounds over the first).

#include <cstddef>
#include <functional>

#include "Clip.h"

namespace synth {

class StereoBus {
public:
    explicit StereoBus(std::size_t frames) : left_(frames, 0.0f), right_(frames, 0.0f) {}

    // pan from -1 (left) to 1 (right), constant power.
    void add(const Mono& part, double gain, double pan);
    void addStereo(const Mono& left, const Mono& right, double gain);

    Clip clip() const { return Clip{{left_, right_}}; }

private:
    Mono left_, right_;
};

// Runs a stateful effect over the loop twice and returns the second pass.
Mono processLooped(const Mono& loop, const std::function<float(float)>& effect);

}  // namespace synth
