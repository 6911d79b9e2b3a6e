#pragma once
// Writing helpers shared by the music loops: melodies as (length, pitch) lists, chords per bar,
// and the shared reverb.

#include <vector>

#include "Sequencer.h"
#include "StereoBus.h"

namespace synth {

inline constexpr double kRest = -1.0;

struct Step {
    double beats;
    double midi;  // kRest for a rest
};

// Lays the steps end to end from `startBeat`; each note is held for its length minus `gap` beats.
std::vector<Note> phrase(double startBeat, const std::vector<Step>& steps, double vel, double gap);

using Chord = std::vector<double>;  // MIDI notes, low to high

// One note per chord tone, held for the whole bar.
std::vector<Note> sustainedChords(const std::vector<Chord>& bars, double beatsPerBar, double vel);

// For every bar, plays chord tone pattern[i].tone (wrapping, one octave up per wrap) at
// pattern[i].beat within the bar.
struct Hit {
    double beat;
    int tone;
    double beats;
    double vel;
};
std::vector<Note> brokenChords(const std::vector<Chord>& bars, double beatsPerBar, const std::vector<Hit>& pattern,
                               double transpose = 0.0);

// Adds a stereo reverb of `send` to the bus (the reverb runs round the loop).
void addReverb(StereoBus& bus, const Mono& send, double size, double damping, double wet);

}  // namespace synth
