#pragma once
// A small hall: parallel damped feedback combs into a chain of allpasses. `spread` offsets the
// delay lengths so the left and right reverbs of a stereo mix do not correlate.

#include <cstddef>
#include <vector>

namespace synth {

class Reverb {
public:
    Reverb(double size, double damping, std::size_t spread = 0);
    float process(float x);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    float feedback_;
    float damping_;
};

}  // namespace synth
