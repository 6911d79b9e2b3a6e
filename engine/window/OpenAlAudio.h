#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip;

// Sound through the speakers with OpenAL Soft: one OpenAL source per engine sound source, with its
// volume (gain) and pitch; clips are decoded once and shared. A delayed play waits in game time, like
// everything else in the game.
class OpenAlAudio : public AudioBackend {
 public:
  // Null, said once in the log, when the machine has no sound device: the game then runs silently.
  static std::unique_ptr<AudioBackend> open();
  OpenAlAudio(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  ~OpenAlAudio() override;

  void play(AudioSource& s, float delay) override;
  void pause(AudioSource& s) override;
  void stop(AudioSource& s) override;
  void changed(AudioSource& s) override;
  bool isPlaying(const AudioSource& s) const override;
  void release(AudioSource& s) override;
  void update(float dt) override;

 private:
  struct Voice {
    ALuint source = 0;
    float delay = 0.0f;  // game seconds until a delayed play starts
    bool waiting = false;
    bool paused = false;
  };
  ALuint buffer(const AudioClip& clip);
  void apply(const AudioSource& s, ALuint source);

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<const AudioSource*, Voice> voices_;
  std::map<std::string, ALuint> buffers_;  // by file; 0 for a file that cannot be decoded
};

}  // namespace engine
