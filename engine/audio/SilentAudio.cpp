/*
 * Keeps one countdown per source, which play() starts afresh, update() runs down and isPlaying()
 * reads; the map is keyed by address, so release() must come before a source dies.
 */
#include "engine/audio/SilentAudio.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void SilentAudio::play(AudioSource& s, float delay) {
  Voice v;
  v.delay = delay;
  v.remaining = s.clip ? s.clip->length() : 0.0f;
  voices_[&s] = v;
}

void SilentAudio::pause(AudioSource& s) {
  if (auto it = voices_.find(&s); it != voices_.end()) it->second.paused = true;
}

void SilentAudio::stop(AudioSource& s) { voices_.erase(&s); }

bool SilentAudio::isPlaying(const AudioSource& s) const {
  auto it = voices_.find(&s);
  return it != voices_.end() && !it->second.paused && it->second.delay <= 0.0f;
}

void SilentAudio::update(float dt) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    const AudioSource& s = *it->first;
    if (v.paused) {
      ++it;
      continue;
    }
    float t = dt;
    if (v.delay > 0.0f) {
      // A delay that ends within a frame takes only its share: 0.02 s out of a 0.05 s frame leaves
      // 0.03 s for the clip.
      const float used = std::min(v.delay, t);
      v.delay -= used;
      t -= used;
    }
    // At pitch 2, half a second uses up one second of clip.
    if (v.delay <= 0.0f && !s.loop) v.remaining -= t * std::fabs(s.pitch());
    if (!s.loop && v.delay <= 0.0f && v.remaining <= 0.0f) {
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
