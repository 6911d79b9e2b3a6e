// Podium fanfares, the consoling phrase and the applause.

#include <cmath>

#include "EffectKit.h"
#include "Effects.h"
#include "Envelope.h"
#include "Instruments.h"
#include "Svf.h"

namespace synth {

// Places 2-4: a quick rising brass call that lands on a bright major chord.
Mono podiumPlace() {
    Mono out;
    const double hits[][2] = {{0.0, 67}, {0.13, 72}, {0.26, 76}};
    for (const auto& h : hits) put(out, brass(noteHz(h[1]), 0.09, 0.75), h[0]);
    for (double midi : {72.0, 76.0, 79.0}) put(out, brass(noteHz(midi), 0.55, 0.85), 0.4, 0.6);
    put(out, glock(noteHz(91), 0.6, 0.8), 0.4, 0.3);
    put(out, glock(noteHz(96), 0.5, 0.8), 0.47, 0.22);
    Mono wet = withRoom(out, 0.5, 0.5, 0.4);
    wet.resize(toFrames(1.6), 0.0f);
    fadeEdges(wet, 0.0, 0.25);
    return wet;
}

// First place: the triple call, a held chord and a higher, fuller chord with drums and a cymbal.
Mono podiumFirst() {
    Mono out;
    for (double at : {0.0, 0.11, 0.22}) put(out, brass(noteHz(67), 0.07, 0.8), at, 0.8);
    for (double midi : {60.0, 64.0, 67.0, 72.0}) put(out, brass(noteHz(midi), 0.34, 0.85), 0.34, 0.5);
    put(out, brass(noteHz(48), 0.34, 0.7), 0.34, 0.45);
    for (double midi : {76.0, 79.0, 84.0, 64.0}) put(out, brass(noteHz(midi), 0.75, 0.95), 0.78, 0.5);
    put(out, brass(noteHz(48), 0.75, 0.75), 0.78, 0.5);
    for (double at : {0.34, 0.78}) put(out, kick(1.0), at, 0.7);
    Rng rng(101);
    Mono cymbal = filteredNoise(1.0, [](double) { return 7500.0; }, 0.8, Pass::Band, rng);
    shape(cymbal, [](double t) { return 0.2 * attackDecay(t, 0.004, 0.25); });
    put(out, cymbal, 0.78);
    const double sparkle[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) put(out, glock(noteHz(sparkle[i]), 0.5, 0.7), 0.8 + 0.05 * i, 0.22);
    Mono wet = withRoom(out, 0.55, 0.55, 0.4);
    wet.resize(toFrames(1.99), 0.0f);
    fadeEdges(wet, 0.0, 0.3);
    return wet;
}

// Place 5 or lower: a soft falling phrase on the electric piano that still ends on a warm chord.
Mono podiumConsolation() {
    Mono out;
    const double line[][2] = {{0.0, 76}, {0.22, 74}, {0.44, 72}};
    for (const auto& n : line) put(out, ePiano(noteHz(n[1]), 0.2, 0.55), n[0]);
    for (double midi : {60.0, 64.0, 67.0}) put(out, ePiano(noteHz(midi), 0.7, 0.45), 0.7, 0.7);
    put(out, ePiano(noteHz(72), 0.7, 0.4), 0.76, 0.6);
    Mono wet = withRoom(out, 0.6, 0.6, 0.4);
    wet.resize(toFrames(1.8), 0.0f);
    fadeEdges(wet, 0.0, 0.3);
    return wet;
}

// A small crowd clapping and cheering, swelling in and dying away.
Mono applause() {
    const double length = 1.99;
    Rng rng(303);
    Mono out(toFrames(length), 0.0f);
    // About 100 claps a second from a couple of dozen pairs of hands, each a short band of noise.
    for (int i = 0; i < 170; ++i) {
        const double at = rng.range(0.0, 1.75);
        const double centre = rng.range(900.0, 2600.0);
        const double decay = rng.range(0.006, 0.014);
        Mono c = filteredNoise(0.08, [=](double) { return centre; }, 1.3, Pass::Band, rng);
        Svf soften(5000.0, 0.7);
        for (float& s : c) s = static_cast<float>(soften.process(s).low);
        shape(c, [=](double t) { return attackDecay(t, 0.0008, decay); });
        put(out, c, at, rng.range(0.5, 1.0));
    }
    // Cheering voices: buzzy tones through an open vowel, each rising and falling once.
    for (int v = 0; v < 7; ++v) {
        const double start = rng.range(0.0, 0.3), base = rng.range(190.0, 360.0), len = rng.range(0.7, 1.2);
        Svf f1(800.0, 4.0), f2(1250.0, 5.0);
        Mono voice(toFrames(len), 0.0f);
        double phase = 0.0;
        for (std::size_t i = 0; i < voice.size(); ++i) {
            const double t = double(i) / kRate, x = t / len;
            phase += base * (1.0 + 0.25 * std::sin(kPi * x)) / kRate;
            phase -= std::floor(phase);
            const double buzz = 2.0 * phase - 1.0;
            const double vowel = f1.process(buzz).band + 0.6 * f2.process(buzz).band;
            voice[i] = static_cast<float>(vowel * std::sin(kPi * x));
        }
        put(out, voice, start, 0.12);
    }
    shape(out, [&](double t) { return smoothstep(t / 0.12) * (t < 1.2 ? 1.0 : smoothstep((length - t) / 0.8)); });
    return out;
}

}  // namespace synth
