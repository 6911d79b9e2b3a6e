/*
 * Works out a clip's length once and keeps it, even the 0 of an unreadable file, so that error is
 * logged a single time.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include "engine/core/Log.h"

namespace engine {

float AudioClip::length() const {
  if (length_ >= 0.0f) return length_;
  SF_INFO info{};
  SNDFILE* f = sf_open(file_.c_str(), SFM_READ, &info);
  if (!f) {
    Log::error("The sound {} cannot be read: {}", file_.string(), sf_strerror(nullptr));
    length_ = 0.0f;
    return length_;
  }
  // 96000 frames at 48000 per second give 2 s.
  length_ = info.samplerate > 0 ? static_cast<float>(info.frames) / static_cast<float>(info.samplerate) : 0.0f;
  sf_close(f);
  return length_;
}

}  // namespace engine
