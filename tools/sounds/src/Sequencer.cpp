/*
 * Mixes every note's voice into one loop-length buffer, starting at the frame of its beat.
 */
#include "Sequencer.h"

namespace synth {

Mono renderPart(const Loop& loop, const std::vector<Note>& notes, const Instrument& instrument) {
    Mono part(loop.frames(), 0.0f);
    for (const Note& n : notes) {
        // At 120 bpm, two beats are held for 1.0 second.
        const Mono voice = instrument(noteHz(n.midi), n.beats * loop.secondsPerBeat(), n.vel);
        mixWrapped(part, voice, loop.frameAt(n.beat));
    }
    return part;
}

}  // namespace synth
