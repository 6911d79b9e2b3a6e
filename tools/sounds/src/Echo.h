#pragma once
// Feedback delay with a darkening filter in the loop, so each repeat is softer and duller.

#include <cstddef>
#include <vector>

#include "Svf.h"

namespace synth {

class Echo {
public:
    Echo(std::size_t delayFrames, double feedback, double toneHz)
        : line_(delayFrames, 0.0f), feedback_(feedback), tone_(toneHz, 0.6) {}

    // Returns only the repeats; the caller mixes them with the dry signal.
    float process(float x) {
        const float delayed = line_[pos_];
        const double darkened = tone_.process(delayed).low;
        line_[pos_] = static_cast<float>(x + darkened * feedback_);
        pos_ = (pos_ + 1) % line_.size();
        return delayed;
    }

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    double feedback_;
    Svf tone_;
};

}  // namespace synth
