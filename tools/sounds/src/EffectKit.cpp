/*
 * Builds sound effects from swept sines, filtered noise and struck partials. Generators return
 * fresh buffers, put() layers them by time in seconds, and shape() and fadeEdges() give them their
 * contour. Functions taking an Rng advance the caller's generator, so the order of calls affects
 * the result.
 */
#include "EffectKit.h"

#include <algorithm>
#include <cmath>

#include "Envelope.h"
#include "Instruments.h"
#include "Reverb.h"
#include "Svf.h"

namespace synth {

void put(Mono& dst, const Mono& src, double atSeconds, double gain) { mixAt(dst, src, toFrames(atSeconds), gain); }

Mono sineSweep(double length, const Curve& hzAt, const Curve& ampAt) {
    Mono out(toFrames(length), 0.0f);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        out[i] = static_cast<float>(ampAt(t) * std::sin(kTwoPi * phase));
        // Phase is summed in cycles, because sin(hz * t) with a changing hz would bend the pitch
        // wrongly. Dropping whole cycles keeps the number small and precise.
        phase += hzAt(t) / kRate;
        phase -= std::floor(phase);
    }
    return out;
}

Mono airBand(double length, const Curve& centreAt, double q, Rng& rng) {
    // Two band-passes in a row: a narrow band of air with steep skirts, so no hiss on top.
    Mono out(toFrames(length), 0.0f);
    // Both filters live outside the loop: they carry state from sample to sample while their
    // centre moves.
    Svf first, second;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double centre = centreAt(double(i) / kRate);
        first.set(centre, q);
        second.set(centre, q);
        out[i] = static_cast<float>(2.0 * second.process(first.process(rng.bipolar()).band).band);
    }
    return out;
}

// peakAt is a fraction of the length: 0.25 in a 2 s whoosh puts the loudest point at 0.5 s.
Mono whoosh(double length, double from, double to, double peakAt, double q, Rng& rng) {
    Mono out = airBand(length, [&](double t) { return glide(from, to, t / length); }, q, rng);
    shape(out, [&](double t) {
        const double x = t / length;
        return x < peakAt ? smoothstep(x / peakAt) : smoothstep((1.0 - x) / (1.0 - peakAt));
    });
    return out;
}

Mono poof(double pitch, Rng& rng) {
    const double length = 0.35;
    Mono out = filteredNoise(length, [&](double t) { return pitch * glide(3200.0, 280.0, t / 0.22); }, 0.9, Pass::Low, rng);
    shape(out, [](double t) { return 1.6 * attackDecay(t, 0.008, 0.085); });
    const Mono thump = sineSweep(
        length, [&](double t) { return pitch * glide(190.0, 85.0, t / 0.12); },
        [](double t) { return 0.6 * attackDecay(t, 0.004, 0.05); });
    put(out, thump, 0.0);
    fadeEdges(out, 0.0, 0.03);
    return out;
}

// The buffer grows with each ping, so it ends with the last one to fade, which can be after span.
Mono coins(int count, double span, Rng& rng) {
    Mono out;
    for (int i = 0; i < count; ++i) {
        const double hz = rng.range(2300.0, 3900.0);
        const Mono ping = additive(hz, 0.25, {{1.0, 1.0, 0.05}, {1.52, 0.45, 0.035}, {2.41, 0.2, 0.02}}, 0.001);
        put(out, ping, rng.uniform() * span, rng.range(0.25, 0.5));
    }
    return out;
}

Mono withRoom(const Mono& dry, double wet, double size, double tail) {
    Mono out = dry;
    // The added silence gives the reverb time to ring out after the dry sound ends.
    out.resize(dry.size() + toFrames(tail), 0.0f);
    Reverb room(size, 0.5);
    for (float& s : out) s += static_cast<float>(wet * room.process(s));
    fadeEdges(out, 0.0, std::min(tail, 0.2));
    return out;
}

}  // namespace synth
