#pragma once
#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing, but keeps time: a source counts as playing from its (delayed) start until its clip's
// length has run out at its pitch, or for ever when it loops, exactly as it would in the window.
class SilentAudio : public AudioBackend {
 public:
  void play(AudioSource& s, float delay) override;
  void pause(AudioSource& s) override;
  void stop(AudioSource& s) override;
  void changed(AudioSource&) override {}
  bool isPlaying(const AudioSource& s) const override;
  void release(AudioSource& s) override { voices_.erase(&s); }
  void update(float dt) override;

 private:
  struct Voice {
    float delay = 0;      // seconds until it starts
    float remaining = 0;  // seconds of clip left at normal speed
    bool paused = false;
  };
  std::map<const AudioSource*, Voice> voices_;
};

}  // namespace engine
