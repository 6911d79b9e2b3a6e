// Question, answer and joker sounds of the race.

#include <cmath>

#include "EffectKit.h"
#include "Effects.h"
#include "Envelope.h"
#include "Instruments.h"
#include "Osc.h"
#include "Svf.h"

namespace synth {
namespace {

// Band-limited buzz through a low-pass, for the polite "no" sounds.
Mono softBuzz(double hz, double held, double brightness) {
    const double release = 0.04;
    Mono out(toFrames(held + release), 0.0f);
    Osc a, b(0.3);
    Svf filter(brightness, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double raw = 0.5 * a.pulse(hz, 0.4) + 0.5 * b.saw(hz * 1.012);
        out[i] = static_cast<float>(filter.process(raw).low * adsr(t, held, 0.008, 0.05, 0.35, release));
    }
    return out;
}

// One woodblock tick; `hz` sets its pitch.
Mono tick(double hz, double vel) {
    Mono out = additive(hz, 0.07, {{1.0, 1.0, 0.012}, {2.31, 0.35, 0.006}, {3.6, 0.12, 0.003}}, 0.0006);
    for (float& s : out) s *= static_cast<float>(vel);
    return out;
}

}  // namespace

// The 3-2-1 beep before a question.
Mono countdownTick() {
    return sineSweep(0.16, [](double) { return 880.0; },
                     [](double t) { return attackDecay(t, 0.005, 0.05) * (1.0 + 0.15 * std::sin(kTwoPi * 1760.0 * t)); });
}

// The right answer is shown after a miss: a soft, low two-note chime.
Mono revealCorrect() {
    Mono out;
    put(out, bell(noteHz(67), 0.5, 0.6), 0.0);
    put(out, bell(noteHz(74), 0.45, 0.6), 0.0, 0.8);
    out.resize(toFrames(1.3), 0.0f);
    fadeEdges(out, 0.0, 0.3);
    return out;
}

// Correct: a bright rising two-note chime with a glint on top.
Mono correctAnswer() {
    Mono out;
    put(out, bell(noteHz(84), 0.85, 0.45), 0.0);
    put(out, bell(noteHz(91), 0.9, 0.5), 0.075);
    put(out, glock(noteHz(103), 0.35, 0.5), 0.075, 0.3);
    out.resize(toFrames(1.1), 0.0f);
    fadeEdges(out, 0.0, 0.25);
    return out;
}

// A joker is asked for with none left: two short low buzzes.
Mono jokerDenied() {
    Mono out;
    put(out, softBuzz(110.0, 0.09, 650.0), 0.0);
    put(out, softBuzz(110.0, 0.09, 650.0), 0.16);
    out.resize(toFrames(0.36), 0.0f);
    return out;
}

// Time is up: a warm gong.
Mono timeUp() { return gong(196.0, 1.0, 1.9); }

// Clock warning: tick-tock at two beats a second, two seconds round. Each tick sits a little
// after the start of its half-second so the loop's ends are silent.
Mono clockWarning() {
    Mono out(toFrames(2.0), 0.0f);
    for (int i = 0; i < 4; ++i) put(out, tick(i % 2 ? 1500.0 : 2000.0, i % 2 ? 0.8 : 1.0), 0.02 + 0.5 * i);
    return out;
}

// Wrong: a short, soft falling tone.
Mono wrongAnswer() {
    const double length = 0.5;
    Mono out(toFrames(length), 0.0f);
    Osc tri, sq(0.25);
    Svf filter(1400.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double hz = glide(noteHz(67), noteHz(59), smoothstep((t - 0.08) / 0.3));
        const double raw = 0.8 * tri.triangle(hz) + 0.25 * sq.pulse(hz, 0.5);
        out[i] = static_cast<float>(filter.process(raw).low * adsr(t, 0.36, 0.01, 0.15, 0.45, 0.12));
    }
    return out;
}

// Half joker: two answers vanish in two quick puffs.
Mono jokerHalf() {
    Rng rng(3636);
    Mono out;
    put(out, poof(1.0, rng), 0.0);
    put(out, poof(1.2, rng), 0.16, 0.9);
    out.resize(toFrames(0.55), 0.0f);
    return out;
}

// Second-try joker: ding, ding (the second one higher).
Mono jokerSecondTry() {
    Mono out;
    put(out, bell(noteHz(81), 0.8, 0.5), 0.0);
    put(out, bell(noteHz(88), 0.85, 0.55), 0.17);
    out.resize(toFrames(1.0), 0.0f);
    fadeEdges(out, 0.0, 0.25);
    return out;
}

// Time joker: the clock winds back — a warbling sweep that rises faster and faster, ending in a
// small chime as the timer is full again.
Mono jokerTimeRewind() {
    const double length = 1.9, sweep = 1.65;
    Rng rng(3838);
    Mono out(toFrames(length), 0.0f);
    Osc body, wobble;
    Svf band, air;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double x = smoothstep(t / sweep);
        const double hz = glide(130.0, 620.0, x);
        band.set(glide(300.0, 3200.0, x), 2.0);
        air.set(glide(600.0, 5000.0, x), 1.5);
        const double warble = 0.6 + 0.4 * wobble.sine(glide(5.0, 26.0, x));
        const double tone = band.process(body.saw(hz)).band;
        const double hiss = 0.25 * air.process(rng.bipolar()).band;
        const double env = smoothstep(t / 0.15) * smoothstep((sweep + 0.1 - t) / 0.25);
        out[i] = static_cast<float>(env * warble * (tone + hiss));
    }
    put(out, glock(noteHz(96), 0.5, 0.35), sweep - 0.05, 0.35);
    out.resize(toFrames(length), 0.0f);
    fadeEdges(out, 0.0, 0.1);
    return out;
}

// An answer button disappears.
Mono answerPoof() {
    Rng rng(4141);
    Mono out = poof(0.9, rng);
    out.resize(toFrames(0.4), 0.0f);
    return out;
}

}  // namespace synth
