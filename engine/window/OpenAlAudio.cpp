/*
 * Plays the engine's sound sources through OpenAL. The first play of a source makes its voice in
 * voices_; pause, stop, changed and release do nothing for a source without one. Clips are decoded
 * through SoundFile into buffers_, which keeps them until the destructor runs. A delayed play only
 * marks its voice as waiting, and update starts it once enough game time has been counted off.
 */
#include "engine/window/OpenAlAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/window/SoundFile.h"

namespace engine {

std::unique_ptr<AudioBackend> OpenAlAudio::open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    Log::warning("No sound device: the game runs silently");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    Log::warning("The sound device cannot be used: the game runs silently");
    return nullptr;
  }
  Log::info("Sound on {}", alcGetString(device, ALC_DEVICE_SPECIFIER));
  return std::make_unique<OpenAlAudio>(device, context);
}

OpenAlAudio::~OpenAlAudio() {
  // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a source.
  // Both need the current context, so that is given up only afterwards.
  for (auto& [s, v] : voices_) alDeleteSources(1, &v.source);
  for (auto& [file, b] : buffers_)
    if (b) alDeleteBuffers(1, &b);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

ALuint OpenAlAudio::buffer(const AudioClip& clip) {
  const std::string key = clip.file().string();
  if (auto it = buffers_.find(key); it != buffers_.end()) return it->second;
  SoundFile sound;
  std::string error;
  ALuint b = 0;
  if (!sound.load(clip.file(), error)) {
    Log::error("The sound {} cannot be played: {}", clip.path(), error);
  } else {
    alGenBuffers(1, &b);
    alBufferData(b, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)), sound.sampleRate);
  }
  // A failed decode is stored as 0 too, so the file is neither read nor reported again on later
  // plays.
  buffers_.emplace(key, b);
  return b;
}

void OpenAlAudio::apply(const AudioSource& s, ALuint source) {
  alSourcef(source, AL_GAIN, s.volume());
  // OpenAL plays forwards only and needs a pitch above 0.
  alSourcef(source, AL_PITCH, std::max(std::fabs(s.pitch()), 0.01f));
  alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudio::play(AudioSource& s, float delay) {
  Voice& v = voices_[&s];
  if (!v.source) alGenSources(1, &v.source);
  // OpenAL rejects a new buffer on a source that is playing or paused, so it is stopped first.
  alSourceStop(v.source);
  const ALuint b = s.clip ? buffer(*s.clip) : 0;
  alSourcei(v.source, AL_BUFFER, static_cast<ALint>(b));
  apply(s, v.source);
  v.paused = false;
  v.waiting = delay > 0.0f;
  v.delay = delay;
  if (!v.waiting && b) alSourcePlay(v.source);
}

void OpenAlAudio::pause(AudioSource& s) {
  auto it = voices_.find(&s);
  if (it == voices_.end()) return;
  it->second.paused = true;
  // A waiting voice has nothing sounding yet; the paused flag alone halts its countdown in update.
  if (!it->second.waiting) alSourcePause(it->second.source);
}

void OpenAlAudio::stop(AudioSource& s) {
  auto it = voices_.find(&s);
  if (it == voices_.end()) return;
  it->second.waiting = false;
  it->second.paused = false;
  alSourceStop(it->second.source);
}

void OpenAlAudio::changed(AudioSource& s) {
  if (auto it = voices_.find(&s); it != voices_.end()) apply(s, it->second.source);
}

bool OpenAlAudio::isPlaying(const AudioSource& s) const {
  auto it = voices_.find(&s);
  if (it == voices_.end() || it->second.waiting || it->second.paused) return false;
  ALint state = 0;
  alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// Voices are keyed by address, so one left behind would be taken over by a later source at the
// same address.
void OpenAlAudio::release(AudioSource& s) {
  auto it = voices_.find(&s);
  if (it == voices_.end()) return;
  alDeleteSources(1, &it->second.source);
  voices_.erase(it);
}

void OpenAlAudio::update(float dt) {
  for (auto& [s, v] : voices_) {
    if (!v.waiting || v.paused) continue;
    // With a delay of 0.05 and steps of 0.02 the rest goes 0.03, 0.01, -0.01, so the sound starts
    // in the third update.
    v.delay -= dt;
    if (v.delay <= 0.0f) {
      v.waiting = false;
      alSourcePlay(v.source);
    }
  }
}

}  // namespace engine
