#pragma once
// Notes on a beat grid, rendered into a loop buffer. Notes that ring past the end of the loop
// carry on at its start, so the loop plays round without a seam.

#include <cstddef>
#include <functional>
#include <vector>

#include "Dsp.h"

namespace synth {

struct Note {
    double beat;   // start, in beats from the start of the loop
    double beats;  // how long it is held
    double midi;   // pitch as a MIDI note number (ignored by drums)
    double vel = 1.0;
};

struct Loop {
    double bpm;
    int beats;

    double secondsPerBeat() const { return 60.0 / bpm; }
    std::size_t frames() const { return toFrames(beats * secondsPerBeat()); }
    std::size_t frameAt(double beat) const { return toFrames(beat * secondsPerBeat()); }
};

using Instrument = std::function<Mono(double hz, double held, double vel)>;

Mono renderPart(const Loop& loop, const std::vector<Note>& notes, const Instrument& instrument);

}  // namespace synth
