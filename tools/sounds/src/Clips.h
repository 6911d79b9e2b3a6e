#pragma once
// The game's sound list: one entry per sound id, in id order.

#include <functional>
#include <string>
#include <vector>

#include "Clip.h"

namespace synth {

struct SoundEntry {
    int id;
    std::string name;      // file name under assets/sounds/, without extension
    double volume;         // the game's default volume for this sound, 0..1
    bool loop;
    int channels;          // 1 for effects, 2 for music
    std::function<Clip()> render;
};

// Index = sound id; ids run 0..N-1 without gaps.
const std::vector<SoundEntry>& soundList();

}  // namespace synth
