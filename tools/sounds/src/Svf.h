#pragma once
// State-variable filter (trapezoidal form): stays stable while its cutoff sweeps every sample,
// which the whooshes and filter envelopes rely on.

namespace synth {

class Svf {
public:
    struct Out {
        double low;
        double band;
        double high;
    };

    Svf() { set(1000.0, 0.707); }
    Svf(double cutoffHz, double q) { set(cutoffHz, q); }

    void set(double cutoffHz, double q);
    Out process(double x);

private:
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

}  // namespace synth
