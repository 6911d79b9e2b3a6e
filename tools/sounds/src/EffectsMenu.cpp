// Menu and screen sounds: buttons, panels, rewards, the globe, the shop and codes.

#include <cmath>

#include "EffectKit.h"
#include "Effects.h"
#include "Envelope.h"
#include "Instruments.h"
#include "Osc.h"
#include "Svf.h"

namespace synth {
namespace {

// Cuts a clip to its final length with a gentle fade over the last `fade` seconds.
Mono trimmed(Mono m, double length, double fade) {
    m.resize(toFrames(length), 0.0f);
    fadeEdges(m, 0.0, fade);
    return m;
}

// A quick pitched blip, for pops and the ends of swishes.
Mono blip(double fromHz, double toHz, double length, double decay) {
    return sineSweep(length, [=](double t) { return glide(fromHz, toHz, t / (0.6 * length)); },
                     [=](double t) { return attackDecay(t, 0.003, decay); });
}

// Ascending notes on a struck instrument, `gap` seconds apart.
Mono arpeggio(const std::vector<double>& midi, double gap, double vel, Mono (*voice)(double, double, double)) {
    Mono out;
    for (std::size_t i = 0; i < midi.size(); ++i) put(out, voice(noteHz(midi[i]), vel, 0.6), gap * i);
    return out;
}

}  // namespace

Mono buttonTap() {
    Rng rng(404);
    Mono out = blip(1250.0, 620.0, 0.12, 0.022);
    Mono click = filteredNoise(0.12, [](double) { return 2500.0; }, 0.7, Pass::High, rng);
    shape(click, [](double t) { return 0.25 * attackDecay(t, 0.0005, 0.002); });
    put(out, click, 0.0);
    return out;
}

Mono panelOpen() {
    Rng rng(505);
    Mono out = whoosh(0.3, 600.0, 2400.0, 0.75, 1.2, rng);
    for (float& s : out) s *= 1.6f;
    put(out, blip(620.0, 930.0, 0.08, 0.025), 0.22, 0.6);
    return trimmed(out, 0.35, 0.03);
}

Mono panelClose() {
    Rng rng(606);
    Mono out = whoosh(0.26, 2400.0, 600.0, 0.35, 1.2, rng);
    for (float& s : out) s *= 1.6f;
    put(out, blip(720.0, 460.0, 0.08, 0.025), 0.18, 0.6);
    return trimmed(out, 0.3, 0.03);
}

// One counted reward: a small bright coin ping.
Mono rewardTick() {
    Mono out = additive(noteHz(96), 0.2, {{1.0, 1.0, 0.07}, {2.76, 0.25, 0.03}, {1.5, 0.2, 0.05}}, 0.001);
    return trimmed(out, 0.2, 0.04);
}

// A life comes back: a warm rising arpeggio over a soft chord.
Mono lifeGained() {
    Mono out = arpeggio({72, 76, 79, 84}, 0.07, 0.7, bell);
    for (double midi : {60.0, 64.0, 67.0}) put(out, ePiano(noteHz(midi), 0.35, 0.4), 0.2, 0.5);
    return trimmed(out, 0.9, 0.25);
}

// The globe's flapper passing a peg.
Mono globeSpinTick() {
    Rng rng(909);
    Mono out = additive(1800.0, 0.1, {{1.0, 1.0, 0.008}, {2.4, 0.3, 0.004}}, 0.0005);
    Mono click = filteredNoise(0.1, [](double) { return 3200.0; }, 1.5, Pass::Band, rng);
    shape(click, [](double t) { return 0.8 * attackDecay(t, 0.0005, 0.003); });
    put(out, click, 0.0);
    return trimmed(out, 0.1, 0.02);
}

// The loading curtain sweeps across: a broad rise-and-fall of air.
Mono curtainWhoosh() {
    const double length = 1.0;
    Rng rng(1313);
    Mono out = airBand(length, [=](double t) {
        const double x = t / length;
        return x < 0.55 ? glide(300.0, 1400.0, x / 0.55) : glide(1400.0, 500.0, (x - 0.55) / 0.45);
    }, 0.9, rng);
    shape(out, [=](double t) { return std::pow(std::sin(kPi * t / length), 2.0); });
    Mono body = filteredNoise(length, [](double) { return 250.0; }, 0.7, Pass::Low, rng);
    shape(body, [=](double t) { return 0.8 * std::pow(std::sin(kPi * t / length), 2.0); });
    put(out, body, 0.0);
    return out;
}

// The globe starts to spin: a rising rush with the flapper ticking faster and faster.
Mono globeSpinStart() {
    Rng rng(2323);
    Mono out = whoosh(1.0, 350.0, 1600.0, 0.4, 1.0, rng);
    for (float& s : out) s *= 1.4f;
    const Mono tickSound = globeSpinTick();
    double at = 0.05, gap = 0.13;
    while (at < 0.85) {
        put(out, tickSound, at, 0.55 * (1.0 - at));
        at += gap;
        gap = std::max(0.035, gap * 0.8);
    }
    return trimmed(out, 1.0, 0.1);
}

// The drawn country lands on the ticket: a soft stamp and a little sparkle.
Mono countryDrawn() {
    Rng rng(2424);
    Mono out = blip(160.0, 75.0, 0.2, 0.06);
    Mono thud = filteredNoise(0.12, [](double) { return 900.0; }, 0.7, Pass::Low, rng);
    shape(thud, [](double t) { return 1.0 * attackDecay(t, 0.001, 0.02); });
    put(out, thud, 0.0);
    put(out, glock(noteHz(91), 0.6, 0.5), 0.13, 0.45);
    put(out, glock(noteHz(96), 0.6, 0.5), 0.21, 0.4);
    return trimmed(out, 0.8, 0.2);
}

// The daily reward panel: a music-box rise.
Mono dailyPanel() { return trimmed(arpeggio({79, 84, 88, 91}, 0.1, 0.7, glock), 1.0, 0.25); }

// The daily reward is claimed: a bright chord and a shower of coins.
Mono dailyClaimed() {
    Rng rng(2626);
    Mono out;
    for (double midi : {84.0, 88.0, 91.0}) put(out, bell(noteHz(midi), 0.8, 0.6), 0.0, 0.5);
    put(out, coins(9, 0.7, rng), 0.05, 0.8);
    return trimmed(out, 1.4, 0.3);
}

// The trophy glints: a fast glissando up a pentatonic scale into a soft ringing chord.
Mono trophyShine() {
    Rng rng(2727);
    Mono out = arpeggio({84, 86, 88, 91, 93, 96, 98, 100}, 0.045, 0.5, glock);
    for (double midi : {88.0, 91.0, 96.0}) put(out, bell(noteHz(midi), 0.55, 0.8), 0.38, 0.4);
    Mono air = filteredNoise(1.5, [](double) { return 8000.0; }, 0.7, Pass::High, rng);
    shape(air, [](double t) { return 0.05 * std::sin(kPi * std::min(1.0, t / 1.2)); });
    put(out, air, 0.0);
    return trimmed(out, 1.5, 0.35);
}

// A locked character: the dull clunk of a padlock.
Mono characterLocked() {
    Mono out = additive(180.0, 0.35, {{1.0, 1.0, 0.05}, {2.7, 0.35, 0.02}, {4.1, 0.1, 0.01}}, 0.001);
    put(out, additive(1900.0, 0.1, {{1.0, 0.25, 0.018}, {1.37, 0.15, 0.012}}, 0.001), 0.05);
    put(out, additive(2050.0, 0.1, {{1.0, 0.18, 0.015}, {1.41, 0.1, 0.01}}, 0.001), 0.1);
    return trimmed(out, 0.35, 0.05);
}

// A character is chosen: a small rush up into a happy two-note ding.
Mono characterChosen() {
    Rng rng(2929);
    Mono out = whoosh(0.25, 500.0, 2200.0, 0.8, 1.3, rng);
    for (float& s : out) s *= 1.2f;
    put(out, marimba(noteHz(76), 0.8), 0.18);
    put(out, bell(noteHz(81), 0.7, 0.4), 0.28, 0.8);
    return trimmed(out, 0.7, 0.15);
}

// A purchase went through: a register clack, a bright ding and falling coins.
Mono purchaseSuccess() {
    Rng rng(3030);
    Mono out = filteredNoise(0.08, [](double) { return 2600.0; }, 1.2, Pass::Band, rng);
    shape(out, [](double t) { return 1.2 * attackDecay(t, 0.001, 0.012); });
    for (double midi : {84.0, 91.0}) put(out, bell(noteHz(midi), 0.85, 0.55), 0.07, 0.6);
    put(out, coins(7, 0.5, rng), 0.12, 0.7);
    return trimmed(out, 1.2, 0.3);
}

// A campaign code was accepted: two tones stepping up.
Mono codeAccepted() {
    Mono out;
    put(out, bell(noteHz(76), 0.75, 0.4), 0.0);
    put(out, bell(noteHz(81), 0.8, 0.45), 0.12);
    return trimmed(out, 0.6, 0.2);
}

// A campaign code was rejected: two muted tones stepping down.
Mono codeRejected() {
    const double length = 0.5;
    Mono out(toFrames(length), 0.0f);
    Osc square, tri;
    Svf filter(900.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const bool second = t >= 0.17;
        const double hz = noteHz(second ? 53 : 57);
        const double env = second ? adsr(t - 0.17, 0.2, 0.01, 0.08, 0.35, 0.1) : adsr(t, 0.13, 0.01, 0.08, 0.35, 0.03);
        out[i] = static_cast<float>(filter.process(0.5 * square.pulse(hz, 0.5) + 0.5 * tri.triangle(hz)).low * env);
    }
    return out;
}

// A tutorial bubble pops up.
Mono tutorialPop() { return trimmed(blip(420.0, 1300.0, 0.09, 0.035), 0.2, 0.04); }

// A scatter of tiny glints.
Mono sparkle() {
    Rng rng(3535);
    const double scale[] = {84, 86, 88, 91, 93, 96, 98, 100};
    Mono out;
    for (int i = 0; i < 11; ++i) {
        const double at = 0.55 * i / 10.0 + rng.range(0.0, 0.04);
        put(out, glock(noteHz(scale[rng.next() % 8]), 0.55, 0.4), at, 0.5 * (1.0 - 0.06 * i));
    }
    return trimmed(out, 1.0, 0.3);
}

}  // namespace synth
