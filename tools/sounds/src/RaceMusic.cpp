// Race loop: a bright, bouncing tune in C major over four-on-the-floor drums, an octave-jumping
// bass, echoing plucked arpeggios and a soft pad. The second eight bars lift with a glockenspiel
// doubling the lead. 16 bars at 128 bpm = 30 s.

#include "Echo.h"
#include "Instruments.h"
#include "Music.h"
#include "MusicKit.h"

namespace synth {
namespace {

constexpr double kBar = 4.0;
// kProgression and kRoots need one entry per bar, since bassLine() indexes kRoots up to this count
// without a check.
constexpr int kBars = 16;

// The chords are voiced to stay between 59 and 72, so the pad and arpeggio move by small steps
// from bar to bar; the bass takes its roots from kRoots instead.
const Chord kC = {60, 64, 67, 72};
const Chord kG = {59, 62, 67, 71};
const Chord kAm = {60, 64, 69, 72};
const Chord kF = {60, 65, 69, 72};

const std::vector<Chord> kProgression = {kC, kG, kAm, kF, kC, kG, kF, kG, kAm, kF, kC, kG, kAm, kF, kG, kG};
const std::vector<double> kRoots = {36, 43, 45, 41, 36, 43, 41, 43, 45, 41, 36, 43, 45, 41, 43, 43};

// Each row adds up to 4 beats and the eight rows to 32, which is where kTuneB is started. A row of
// another length would shift every later note against the chords.
const std::vector<Step> kTuneA = {
    {1, 67}, {1, 72}, {1, 76}, {1, 79},            // C
    {1.5, 77}, {0.5, 76}, {2, 74},                 // G
    {1, 76}, {1, 81}, {1, 79}, {1, 76},            // Am
    {1, 77}, {1, 76}, {2, 72},                     // F
    {1, 67}, {1, 72}, {1, 76}, {1, 79},            // C
    {1.5, 81}, {0.5, 79}, {2, 74},                 // G
    {0.5, 72}, {0.5, 74}, {1, 76}, {1, 77}, {1, 81},  // F
    {3, 79}, {1, kRest},                           // G
};
const std::vector<Step> kTuneB = {
    {1, 84}, {0.5, 83}, {0.5, 81}, {2, 76},        // Am
    {1, 77}, {1, 81}, {1, 84}, {1, 81},            // F
    {1.5, 79}, {0.5, 76}, {1, 72}, {1, 76},        // C
    {1, 74}, {1, 79}, {2, 83},                     // G
    {1, 84}, {0.5, 83}, {0.5, 81}, {1, 76}, {1, 81},  // Am
    {1, 81}, {0.5, 79}, {0.5, 77}, {2, 72},        // F
    {1, 74}, {1, 76}, {1, 77}, {1, 79},            // G
    {2, 79}, {0.5, 77}, {0.5, 76}, {1, 74},        // G, leading back to the top
};

// A hit every `step` beats through the loop, alternately at onVel and offVel.
std::vector<Note> grid(double first, double step, double onVel, double offVel) {
    // The end is exclusive: grid(1.0, 2.0, ...) gives 32 hits at beats 1, 3, ... 63, and none on
    // beat 64, which is already beat 0 of the next round. The pitch is a dummy 0, as the drum
    // voices take none.
    std::vector<Note> notes;
    int i = 0;
    for (double b = first; b < kBars * kBar; b += step, ++i) notes.push_back({b, 0.1, 0, i % 2 ? offVel : onVel});
    return notes;
}

std::vector<Note> bassLine() {
    std::vector<Note> notes;
    // Eight notes per bar, half a beat apart: even ones play the root at 0.9, odd ones the octave
    // above at 0.65. For root 36 that is 36, 48, 36, 48 and so on. Holding 0.38 of each 0.5 beat
    // leaves a gap between notes.
    for (int bar = 0; bar < kBars; ++bar)
        for (int e = 0; e < 8; ++e)
            notes.push_back({bar * kBar + e * 0.5, 0.38, kRoots[bar] + (e % 2 ? 12.0 : 0.0), e % 2 ? 0.65 : 0.9});
    return notes;
}

}  // namespace

Clip raceMusic() {
    const Loop loop{128.0, kBars * 4};
    // The lambdas below capture these by reference, so the noise runs on from hit to hit instead
    // of repeating. With separate generators, a change to the claps leaves the hats as they were.
    Rng clapRng(1283), hatRng(1284);

    const Mono kicks = renderPart(loop, grid(0.0, 1.0, 0.9, 0.9), [](double, double, double vel) { return kick(vel); });
    const Mono claps = renderPart(loop, grid(1.0, 2.0, 0.7, 0.7), [&](double, double, double vel) { return clap(vel, clapRng); });
    // Odd hits fall between the beats, so the louder 0.5 lands on the offbeats and the 0.22 under
    // the kicks.
    const Mono hats = renderPart(loop, grid(0.0, 0.5, 0.22, 0.5),
                                 [&](double, double, double vel) { return hat(vel, hatRng); });
    const Mono bassPart = renderPart(loop, bassLine(), bass);
    const Mono padPart = renderPart(loop, sustainedChords(kProgression, kBar, 0.45), pad);
    const Mono arps = renderPart(loop,
                                 brokenChords(kProgression, kBar,
                                              {{0.0, 0, 0.3, 0.7}, {0.5, 1, 0.3, 0.5}, {1.0, 2, 0.3, 0.6}, {1.5, 3, 0.3, 0.5},
                                               {2.0, 4, 0.3, 0.65}, {2.5, 3, 0.3, 0.5}, {3.0, 2, 0.3, 0.6}, {3.5, 1, 0.3, 0.5}}),
                                 pluck);
    std::vector<Note> tune = phrase(0.0, kTuneA, 0.85, 0.08);
    // Both halves go into one list so that the lead is rendered as a single part. The gap of 0.08
    // shortens a half-beat note to 0.42 beats.
    const std::vector<Note> tuneB = phrase(32.0, kTuneB, 0.85, 0.08);
    tune.insert(tune.end(), tuneB.begin(), tuneB.end());
    const Mono leadPart = renderPart(loop, tune, lead);
    std::vector<Note> sparkle = phrase(32.0, kTuneB, 0.5, 0.0);
    for (Note& n : sparkle) n.midi += 12.0;
    const Mono glockPart = renderPart(loop, sparkle, [](double hz, double, double vel) { return glock(hz, vel, 0.8); });

    // Dotted-eighth echoes on the arpeggio, different on each side, for width.
    const double beat = loop.secondsPerBeat();
    // A beat lasts 60 / 128 = 0.469 s, so the left echo comes after about 0.352 s and the right
    // after 0.234 s. Each side has its own Echo, whose state must not be shared between the two
    // passes.
    Echo echoL(toFrames(0.75 * beat), 0.35, 2800.0), echoR(toFrames(0.5 * beat), 0.3, 2800.0);
    const Mono arpsL = processLooped(arps, [&](float x) { return echoL.process(x); });
    const Mono arpsR = processLooped(arps, [&](float x) { return echoR.process(x); });

    StereoBus bus(loop.frames());
    bus.add(kicks, 0.42, 0.0);
    bus.add(claps, 0.2, 0.0);
    bus.add(hats, 0.13, 0.3);
    bus.add(bassPart, 0.26, 0.0);
    bus.add(padPart, 0.1, 0.0);
    bus.add(arps, 0.12, 0.0);
    // Pairing each echo with a silent channel keeps it wholly on its own side.
    bus.addStereo(arpsL, Mono(arpsL.size(), 0.0f), 0.07);
    bus.addStereo(Mono(arpsR.size(), 0.0f), arpsR, 0.07);
    bus.add(leadPart, 0.26, 0.0);
    bus.add(glockPart, 0.1, 0.25);

    // The send has its own levels, independent of the gains on the bus. Kick, hats and bass are
    // left out and so stay dry. It must be complete before addReverb() reads it.
    Mono send(loop.frames(), 0.0f);
    mixWrapped(send, claps, 0, 0.15);
    mixWrapped(send, padPart, 0, 0.1);
    mixWrapped(send, arps, 0, 0.1);
    mixWrapped(send, leadPart, 0, 0.22);
    mixWrapped(send, glockPart, 0, 0.15);
    addReverb(bus, send, 0.55, 0.5, 1.0);
    return bus.clip();
}

}  // namespace synth
