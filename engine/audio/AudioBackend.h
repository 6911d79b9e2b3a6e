#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioSource;

// One call made on a sound source, as the automation protocol's "sounds" command reports it.
struct AudioCall {
  double time;         // game time of the call
  std::string source;  // path of the source's object
  std::string op;      // "play", "playAfter", "pause", "stop", "volume", "pitch"
  std::string clip;    // the clip's path, or empty
  float value;         // the volume, pitch or delay the call set (for play: the volume)
};

// Where sound sources make their sound. The silent backend plays nothing; the window's backend plays
// through the speakers. Both keep the list of calls for scripts and tests: at most the last
// kMaxKeptCalls between two drains, so that a long game that nobody drains does not grow without bound.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // `delay` in seconds of game time; 0 plays at once, from the beginning of the clip.
  virtual void play(AudioSource& s, float delay) = 0;
  virtual void pause(AudioSource& s) = 0;
  virtual void stop(AudioSource& s) = 0;
  // The source's volume or pitch changed.
  virtual void changed(AudioSource& s) = 0;
  virtual bool isPlaying(const AudioSource& s) const = 0;
  // The source is going away.
  virtual void release(AudioSource& s) = 0;
  // Once a frame, with the frame's game-time duration.
  virtual void update(float dt) = 0;

  static constexpr size_t kMaxKeptCalls = 1000;

  void record(AudioCall call) {
    if (calls_.size() >= kMaxKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxKeptCalls / 10);
    calls_.push_back(std::move(call));
  }
  std::vector<AudioCall> drainCalls() {
    std::vector<AudioCall> out;
    out.swap(calls_);
    return out;
  }
  const std::vector<AudioCall>& calls() const { return calls_; }

 private:
  std::vector<AudioCall> calls_;
};

}  // namespace engine
