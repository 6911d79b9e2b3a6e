/*
 * Sums eight parallel combs and runs the result through four allpasses in turn, one sample per
 * call, keeping the delay lines between calls.
 */
#include "Reverb.h"

namespace synth {
namespace {

// Mutually prime delay lengths in samples at 44.1 kHz.
constexpr std::size_t kCombLengths[] = {1123, 1187, 1279, 1361, 1423, 1493, 1559, 1621};
constexpr std::size_t kAllpassLengths[] = {557, 443, 347, 227};
constexpr float kAllpassGain = 0.5f;

}  // namespace

// A size from 0 to 1 gives a feedback from 0.7 to 0.98; it has to stay below 1 for the tail to die
// away.
Reverb::Reverb(double size, double damping, std::size_t spread)
    : feedback_(static_cast<float>(0.7 + 0.28 * size)), damping_(static_cast<float>(damping)) {
    for (std::size_t n : kCombLengths) combs_.push_back({std::vector<float>(n + spread, 0.0f)});
    for (std::size_t n : kAllpassLengths) allpasses_.push_back({std::vector<float>(n + spread / 2, 0.0f)});
}

float Reverb::process(float x) {
    const float in = x * 0.03f;
    float sum = 0.0f;
    for (Comb& c : combs_) {
        const float out = c.line[c.pos];
        // Low-pass inside the loop: more damping keeps more of the old store, so highs fade faster
        // with each trip round the line.
        c.store = out * (1.0f - damping_) + c.store * damping_;
        c.line[c.pos] = in + c.store * feedback_;
        c.pos = (c.pos + 1) % c.line.size();
        sum += out;
    }
    for (Allpass& a : allpasses_) {
        const float delayed = a.line[a.pos];
        const float out = delayed - sum;
        a.line[a.pos] = sum + delayed * kAllpassGain;
        a.pos = (a.pos + 1) % a.line.size();
        sum = out;
    }
    return sum;
}

}  // namespace synth
