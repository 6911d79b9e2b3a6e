#pragma once
// Basic sample buffers and helpers shared by every instrument and clip.

#include <cstddef>
#include <functional>
#include <vector>

namespace synth {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

using Mono = std::vector<float>;

std::size_t toFrames(double seconds);
double noteHz(double midi);
double dbToGain(double db);

// Adds src into dst starting at frame offset; dst grows to fit.
void mixAt(Mono& dst, const Mono& src, std::size_t offset, double gain = 1.0);
// Adds src into a loop buffer; whatever runs past the end carries on at the start.
void mixWrapped(Mono& loop, const Mono& src, std::size_t offset, double gain = 1.0);
// Multiplies every sample by gainAt(time in seconds).
void shape(Mono& m, const std::function<double(double)>& gainAt);
// Raised-cosine fades over the first and last given seconds.
void fadeEdges(Mono& m, double fadeIn, double fadeOut);

}  // namespace synth
