/*
 * Logs the play, pause, stop, volume and pitch calls with the engine's audio backend, then has
 * that backend carry them out; isPlaying and destroyed go there unlogged.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioSource::record(const char* op, float value) {
  engine().audio().record({engine().time().time(), object().path(), op, clip ? clip->path() : std::string(), value});
}

void AudioSource::play() {
  record("play", volume_);
  engine().audio().play(*this, 0.0f);
}

void AudioSource::playDelayed(float seconds) {
  // The log keeps the delay as asked while the backend gets it clamped: -1 is logged as -1 and
  // plays at once.
  record("playAfter", seconds);
  engine().audio().play(*this, std::max(0.0f, seconds));
}

void AudioSource::pause() {
  record("pause", 0.0f);
  engine().audio().pause(*this);
}

void AudioSource::stop() {
  record("stop", 0.0f);
  engine().audio().stop(*this);
}

bool AudioSource::isPlaying() const { return engine().audio().isPlaying(*this); }

void AudioSource::setVolume(float v) {
  // Clamped before logging, so 1.5 is both kept and reported as 1.
  volume_ = std::clamp(v, 0.0f, 1.0f);
  record("volume", volume_);
  engine().audio().changed(*this);
}

void AudioSource::setPitch(float p) {
  pitch_ = p;
  record("pitch", pitch_);
  engine().audio().changed(*this);
}

void AudioSource::destroyed() { engine().audio().release(*this); }

}  // namespace engine
