/*
 * Converts musical units to numbers and mixes or shapes sample buffers in place; nothing here
 * limits the sums, so layered sounds may exceed 1.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Negative times become 0; 0.25 s gives 11025 frames.
std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kRate));
}

// Note 69 is 440 Hz and each 12 steps double it, so 81 gives 880.
double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

void mixAt(Mono& dst, const Mono& src, std::size_t offset, double gain) {
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += static_cast<float>(src[i] * gain);
}

// With 10 frames and offset 8, src[3] lands on frame 1. A longer src laps repeatedly.
void mixWrapped(Mono& loop, const Mono& src, std::size_t offset, double gain) {
    const std::size_t n = loop.size();
    if (n == 0) return;
    for (std::size_t i = 0; i < src.size(); ++i) loop[(offset + i) % n] += static_cast<float>(src[i] * gain);
}

void shape(Mono& m, const std::function<double(double)>& gainAt) {
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = static_cast<float>(m[i] * gainAt(double(i) / kRate));
}

// A zero-length fade skips its loop, and with it the division.
void fadeEdges(Mono& m, double fadeIn, double fadeOut) {
    const std::size_t in = std::min(toFrames(fadeIn), m.size());
    const std::size_t out = std::min(toFrames(fadeOut), m.size());
    for (std::size_t i = 0; i < in; ++i) m[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * double(i) / in));
    for (std::size_t i = 0; i < out; ++i) {
        m[m.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * double(i) / out));
    }
}

}  // namespace synth
