// Main menu loop: a slow, warm tune in F major. A flute sings the first eight bars, a marimba
// answers in the second eight, over a soft pad, a broken-chord electric piano, a round bass and a
// whisper of shaker. 16 bars at 80 bpm = 48 s.

#include "Instruments.h"
#include "Music.h"
#include "MusicKit.h"

namespace synth {
namespace {

constexpr double kBar = 4.0;

const Chord kFmaj7 = {53, 57, 60, 64};
const Chord kAm7 = {52, 55, 57, 60};
const Chord kBbmaj7 = {53, 57, 58, 62};
const Chord kC = {52, 55, 60, 64};
const Chord kCsus = {53, 55, 60, 65};
const Chord kDm7 = {53, 57, 60, 62};
const Chord kGm7 = {53, 55, 58, 62};

const std::vector<Chord> kBars = {
    kFmaj7, kAm7, kBbmaj7, kC, kFmaj7, kDm7, kGm7, kC,
    kBbmaj7, kC, kAm7, kDm7, kGm7, kC, kBbmaj7, kCsus,
};
const std::vector<double> kRoots = {41, 45, 34, 36, 41, 38, 43, 36, 34, 36, 45, 38, 43, 36, 34, 36};

const std::vector<Step> kTuneA = {
    {1, 69}, {1, 72}, {1.5, 77}, {0.5, 76},  // F
    {3, 76}, {1, 72},                        // Am
    {1, 74}, {1, 77}, {1.5, 81}, {0.5, 79},  // Bb
    {3, 79}, {1, kRest},                     // C
    {1, 81}, {0.5, 79}, {0.5, 77}, {2, 72},  // F
    {1, 74}, {1, 77}, {2, 81},               // Dm
    {1, 82}, {0.5, 81}, {0.5, 79}, {1, 77}, {1, 74},  // Gm
    {3, 76}, {1, kRest},                     // C
};
const std::vector<Step> kTuneB = {
    {1.5, 77}, {0.5, 74}, {1, 77}, {1, 81},  // Bb
    {2, 79}, {1, 76}, {1, 72},               // C
    {1, 72}, {1, 76}, {1.5, 81}, {0.5, 79},  // Am
    {2, 77}, {1, 76}, {1, 74},               // Dm
    {1, 74}, {1, 79}, {1.5, 82}, {0.5, 81},  // Gm
    {2, 79}, {2, 76},                        // C
    {1, 77}, {1, 74}, {1, 72}, {1, 74},      // Bb
    {3, 72}, {1, kRest},                     // C
};

std::vector<Note> bassLine() {
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < kRoots.size(); ++bar) {
        const double at = bar * kBar;
        notes.push_back({at, 2.3, kRoots[bar], 0.9});
        notes.push_back({at + 2.5, 1.3, kRoots[bar] + 7.0, 0.7});
    }
    return notes;
}

std::vector<Note> shakerLine() {
    std::vector<Note> notes;
    for (int eighth = 0; eighth < 16 * 8; ++eighth) notes.push_back({eighth * 0.5, 0.1, 0, eighth % 2 ? 0.55 : 0.25});
    return notes;
}

}  // namespace

Clip menuMusic() {
    const Loop loop{80.0, 64};
    Rng shakeRng(3301);

    const Mono padPart = renderPart(loop, sustainedChords(kBars, kBar, 0.5), pad);
    const Mono keys = renderPart(
        loop,
        brokenChords(kBars, kBar,
                     {{0.0, 0, 1.4, 0.5}, {1.0, 2, 0.9, 0.35}, {1.5, 3, 0.9, 0.4}, {2.5, 1, 0.9, 0.35}, {3.0, 2, 0.9, 0.3}},
                     12.0),
        ePiano);
    const Mono bassPart = renderPart(loop, bassLine(), softBass);
    const Mono shakers = renderPart(loop, shakerLine(), [&](double, double, double vel) { return shaker(vel, shakeRng); });
    const Mono fluteTune = renderPart(loop, phrase(0.0, kTuneA, 0.8, 0.06), flute);
    const Mono marimbaTune = renderPart(loop, phrase(32.0, kTuneB, 0.85, 0.0),
                                         [](double hz, double, double vel) { return marimba(hz, vel); });
    // The glockenspiel echoes the marimba's tune an octave up and a beat late, very softly.
    std::vector<Note> echo = phrase(33.0, kTuneB, 0.35, 0.0);
    for (Note& n : echo) n.midi += 12.0;
    const Mono glockEcho = renderPart(loop, echo, [](double hz, double, double vel) { return glock(hz, vel, 1.2); });

    StereoBus bus(loop.frames());
    bus.add(padPart, 0.16, 0.0);
    bus.add(keys, 0.22, -0.35);
    bus.add(bassPart, 0.36, 0.0);
    bus.add(shakers, 0.09, 0.45);
    bus.add(fluteTune, 0.3, 0.1);
    bus.add(marimbaTune, 0.34, 0.15);
    bus.add(glockEcho, 0.12, -0.4);

    Mono send(loop.frames(), 0.0f);
    mixWrapped(send, padPart, 0, 0.12);
    mixWrapped(send, keys, 0, 0.22);
    mixWrapped(send, fluteTune, 0, 0.35);
    mixWrapped(send, marimbaTune, 0, 0.3);
    mixWrapped(send, glockEcho, 0, 0.2);
    addReverb(bus, send, 0.75, 0.45, 1.0);
    return bus.clip();
}

}  // namespace synth
