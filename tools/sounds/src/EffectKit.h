#pragma once
// Building blocks that several sound effects share.

#include <functional>

#include "Dsp.h"
#include "Rng.h"

namespace synth {

using Curve = std::function<double(double)>;  // a value over time in seconds

// Mixes src into dst at a time in seconds; dst grows to fit.
void put(Mono& dst, const Mono& src, double atSeconds, double gain = 1.0);

// A pure tone whose pitch and level follow the given curves.
Mono sineSweep(double length, const Curve& hzAt, const Curve& ampAt);

// Noise in a narrow band whose centre follows centreAt(t).
Mono airBand(double length, const Curve& centreAt, double q, Rng& rng);

// Band of noise whose centre glides from `from` up or down to `to` Hz, swelling to its
// loudest at `peakAt` (fraction of the length).
Mono whoosh(double length, double from, double to, double peakAt, double q, Rng& rng);

// A soft puff of smoke: darkening noise with a low thump; `pitch` scales both.
Mono poof(double pitch, Rng& rng);

// A handful of small coins: short bright pings scattered over `span` seconds.
Mono coins(int count, double span, Rng& rng);

// The dry sound plus a mono room; the result is `tail` seconds longer.
Mono withRoom(const Mono& dry, double wet, double size, double tail);

}  // namespace synth
