// Engines and flight: the three take-offs, touchdown, the failure sputter and the climb whoosh.

#include <cmath>

#include "EffectKit.h"
#include "Effects.h"
#include "Envelope.h"
#include "Instruments.h"
#include "Osc.h"
#include "Svf.h"

namespace synth {
namespace {

// A piston engine turning a propeller, spooling up from idle to full power. `spool` is the time
// to full power, `firingHz` the engine's pulse rate at full power, `detune` the second engine's
// speed relative to the first (0 for a single engine).
Mono propeller(double length, double spool, double firingHz, double detune, Rng& rng) {
    Mono out(toFrames(length), 0.0f);
    Osc engineA, engineB(0.37);
    Svf bodyA, bodyB, air, wind;
    double bladeA = 0.0, bladeB = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double power = 0.25 + 0.75 * smoothstep(t / spool);
        const double fire = firingHz * power;
        bodyA.set(500.0 + 1700.0 * power, 0.8);
        bodyB.set(500.0 + 1700.0 * power, 0.8);
        double engine = bodyA.process(engineA.pulse(fire, 0.18)).low;
        if (detune > 0.0) engine = 0.6 * engine + 0.6 * bodyB.process(engineB.pulse(fire * (1.0 + detune), 0.18)).low;
        // The blades chop the air at a fraction of the firing rate.
        bladeA += fire * 0.5 / kRate;
        bladeB += fire * 0.5 * (1.0 + detune) / kRate;
        const double chopA = std::pow(0.5 + 0.5 * std::sin(kTwoPi * bladeA), 3.0);
        const double chopB = detune > 0.0 ? std::pow(0.5 + 0.5 * std::sin(kTwoPi * bladeB), 3.0) : chopA;
        air.set(1200.0 + 1800.0 * power, 0.7);
        const double chop = air.process(rng.bipolar()).low * (0.5 * chopA + 0.5 * chopB);
        wind.set(700.0 + 1500.0 * power, 0.9);
        const double rush = wind.process(rng.bipolar()).band * power * power;
        out[i] = static_cast<float>(power * (0.9 * engine + 0.7 * chop) + 0.35 * rush);
    }
    shape(out, [=](double t) { return smoothstep(t / 0.3) * smoothstep((length - t) / 0.45); });
    return out;
}

}  // namespace

Mono takeoffProp() {
    Rng rng(1010);
    return propeller(2.6, 2.1, 58.0, 0.0, rng);
}

// Twin engines a touch apart, so the sound beats as they run up together.
Mono takeoffTwin() {
    Rng rng(1212);
    return propeller(2.4, 1.8, 72.0, 0.035, rng);
}

// Jet spool-up: a rising turbine whine over a roar that opens up as thrust builds.
Mono takeoffJet() {
    const double length = 2.8;
    Rng rng(1111);
    Mono out(toFrames(length), 0.0f);
    Osc whine, whine2(0.2);
    Svf roar, rumble(140.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double thrust = smoothstep(t / 2.3);
        const double hz = glide(320.0, 1350.0, std::pow(thrust, 0.8));
        const double tone = 0.16 * whine.sine(hz) + 0.05 * whine2.sine(hz * 2.01);
        roar.set(350.0 + 3600.0 * thrust, 0.7);
        const double n = rng.bipolar();
        const double body = roar.process(n).low * (0.25 + 0.75 * thrust);
        const double low = rumble.process(n).low * (0.5 + 1.5 * thrust);
        out[i] = static_cast<float>(tone * (0.4 + 0.6 * thrust) + 0.75 * body + 0.8 * low);
    }
    shape(out, [=](double t) { return smoothstep(t / 0.35) * smoothstep((length - t) / 0.45); });
    return out;
}

// Touchdown: two soft tyre chirps, the thump of the gear, and the roll-out rumble fading.
Mono touchdown() {
    Rng rng(1515);
    Mono out(toFrames(1.5), 0.0f);
    const double chirps[][2] = {{0.03, 1.0}, {0.17, 0.7}};
    for (const auto& c : chirps) {
        Mono squeak = sineSweep(
            0.14, [](double t) { return glide(1150.0, 820.0, t / 0.12); }, [](double t) { return 0.22 * attackDecay(t, 0.01, 0.04); });
        Mono scrub = filteredNoise(0.14, [](double) { return 1800.0; }, 1.0, Pass::Band, rng);
        Svf soften(3500.0, 0.7);
        for (float& s : scrub) s = static_cast<float>(soften.process(s).low);
        shape(scrub, [](double t) { return 0.6 * attackDecay(t, 0.004, 0.05); });
        put(squeak, scrub, 0.0);
        put(out, squeak, c[0], c[1]);
    }
    const Mono thump = sineSweep(
        0.4, [](double t) { return glide(95.0, 48.0, t / 0.2); }, [](double t) { return attackDecay(t, 0.003, 0.09); });
    put(out, thump, 0.05, 0.9);
    Mono roll = filteredNoise(1.45, [](double) { return 320.0; }, 0.8, Pass::Low, rng);
    shape(roll, [](double t) { return 1.1 * smoothstep(t / 0.06) * std::exp(-t / 0.45) * (1.0 + 0.25 * std::sin(kTwoPi * 9.0 * t)); });
    put(out, roll, 0.05);
    fadeEdges(out, 0.0, 0.2);
    return out;
}

// After a miss: the engine coughs and misfires, slowing down, under a sad falling whistle.
Mono failureSputter() {
    const double length = 1.8;
    Rng rng(3939);
    Mono out(toFrames(length), 0.0f);
    double at = 0.02;
    while (at < 1.35) {
        const double progress = at / 1.35;
        const bool misfire = rng.uniform() < 0.15 + 0.35 * progress;
        if (!misfire) {
            const double pitch = glide(1.0, 0.6, progress);
            Mono putt = filteredNoise(0.09, [=](double) { return 700.0 * pitch; }, 0.9, Pass::Low, rng);
            shape(putt, [](double t) { return 1.3 * attackDecay(t, 0.002, 0.025); });
            put(putt, sineSweep(0.09, [=](double) { return 85.0 * pitch; }, [](double t) { return 0.7 * attackDecay(t, 0.002, 0.03); }), 0.0);
            put(out, putt, at, 1.0 - 0.5 * progress);
        }
        at += glide(0.06, 0.2, progress) * rng.range(0.8, 1.25);
    }
    Osc whistle;
    Mono slide(toFrames(1.3), 0.0f);
    for (std::size_t i = 0; i < slide.size(); ++i) {
        const double t = double(i) / kRate;
        const double hz = glide(noteHz(67), noteHz(58), smoothstep(t / 1.2)) * (1.0 + 0.012 * std::sin(kTwoPi * 5.0 * t));
        slide[i] = static_cast<float>(0.3 * whistle.triangle(hz) * adsr(t, 1.0, 0.06, 0.5, 0.7, 0.28));
    }
    put(out, slide, 0.35);
    fadeEdges(out, 0.0, 0.15);
    return out;
}

// Moving up the standings: a rising rush of air with a soft rising tone inside it.
Mono climb() {
    const double length = 0.8;
    Rng rng(4040);
    Mono out = whoosh(length, 450.0, 3600.0, 0.7, 1.6, rng);
    for (float& s : out) s *= 2.2f;
    put(out, sineSweep(length, [=](double t) { return glide(520.0, 1040.0, t / length); },
                       [=](double t) { return 0.22 * std::sin(kPi * t / length); }), 0.0);
    return out;
}

}  // namespace synth
