#pragma once
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// A sound source on a scene object: one clip, looping or not, with its own volume (0 to 1) and pitch
// (1 = normal; the pitch sets the playback speed too).
class AudioSource : public ComponentT<AudioSource> {
 public:
  AudioClip* clip = nullptr;
  bool loop = false;

  // From the beginning of the clip.
  void play();
  void playDelayed(float seconds);
  void pause();
  void stop();
  bool isPlaying() const;

  float volume() const { return volume_; }
  void setVolume(float v);
  float pitch() const { return pitch_; }
  void setPitch(float p);

 protected:
  void destroyed() override;

 private:
  void record(const char* op, float value);
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
};

}  // namespace engine
