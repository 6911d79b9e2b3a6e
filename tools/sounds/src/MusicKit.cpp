/*
 * Turns compact tables of bars and beats into flat Note lists timed in beats, and mixes a stereo
 * reverb into a bus.
 */
#include "MusicKit.h"

#include "Reverb.h"

namespace synth {

std::vector<Note> phrase(double startBeat, const std::vector<Step>& steps, double vel, double gap) {
    std::vector<Note> notes;
    double beat = startBeat;
    for (const Step& s : steps) {
        // A rest adds no note but still moves the beat on, so {3, 79}, {1, kRest} fills a
        // four-beat bar.
        if (s.midi != kRest) notes.push_back({beat, s.beats - gap, s.midi, vel});
        beat += s.beats;
    }
    return notes;
}

std::vector<Note> sustainedChords(const std::vector<Chord>& bars, double beatsPerBar, double vel) {
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        for (double midi : bars[bar]) notes.push_back({bar * beatsPerBar, beatsPerBar - 0.1, midi, vel});
    return notes;
}

std::vector<Note> brokenChords(const std::vector<Chord>& bars, double beatsPerBar, const std::vector<Hit>& pattern,
                               double transpose) {
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const Chord& chord = bars[bar];
        for (const Hit& h : pattern) {
            const int size = static_cast<int>(chord.size());
            // With a four-note chord, tone 5 gives 5 % 4 = 1 and 5 / 4 = 1: the second chord tone,
            // 12 semitones up. The chord must not be empty, as its size is the divisor.
            const double midi = chord[h.tone % size] + 12.0 * (h.tone / size) + transpose;
            notes.push_back({bar * beatsPerBar + h.beat, h.beats, midi, h.vel});
        }
    }
    return notes;
}

void addReverb(StereoBus& bus, const Mono& send, double size, double damping, double wet) {
    // Each side needs its own Reverb because process() changes the delay lines; a spread of 23
    // makes the right side's longer.
    Reverb left(size, damping, 0), right(size, damping, 23);
    const Mono l = processLooped(send, [&](float x) { return left.process(x); });
    const Mono r = processLooped(send, [&](float x) { return right.process(x); });
    bus.addStereo(l, r, wet);
}

}  // namespace synth
