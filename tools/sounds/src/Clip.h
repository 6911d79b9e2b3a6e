#pragma once
// A rendered clip: one buffer per channel, all the same length.

#include <cstddef>
#include <vector>

#include "Dsp.h"

namespace synth {

struct Clip {
    std::vector<Mono> channels;

    std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

inline Clip monoClip(Mono m) { return Clip{{std::move(m)}}; }

}  // namespace synth
