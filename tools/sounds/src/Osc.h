#pragma once
// Phase-accumulating oscillator. Saw and pulse are band-limited with polynomial steps so high
// notes stay smooth instead of buzzing with aliases.

namespace synth {

class Osc {
public:
    explicit Osc(double phase = 0.0) : phase_(phase) {}

    double sine(double hz);
    double saw(double hz);
    double pulse(double hz, double width);
    double triangle(double hz);

private:
    double advance(double hz);
    double phase_;
};

}  // namespace synth
