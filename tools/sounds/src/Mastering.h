#pragma once
// Final level work on every clip: DC removal, loudness matching, peak limiting to the ceiling,
// and short fades at the ends of one-shot clips.

#include "Clip.h"

namespace synth {

inline constexpr double kCeilingDb = -3.0;   // sample peak of every clip
inline constexpr double kLoudnessDb = -13.0;  // loudest 100 ms RMS window, reached unless that
                                              // would take more than 6 dB of limiting

// A loop is processed as if it were playing round and round, so its end still flows into its
// start afterwards; one-shots get 2 ms / 15 ms fades and 8 ms of silence in front.
void master(Clip& clip, bool loop);

// Loudness as used above: the RMS of the loudest 100 ms window, in dBFS (channels averaged).
double loudnessDb(const Clip& clip);

}  // namespace synth
