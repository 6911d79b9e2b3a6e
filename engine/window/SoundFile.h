#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// A sound file (WAV, Ogg Vorbis, or anything else libsndfile reads) decoded to 16-bit samples,
// interleaved, mono or stereo (files with more channels are mixed down to mono).
struct SoundFile {
  std::vector<int16_t> samples;
  int channels = 0;
  int sampleRate = 0;

  // False with the reason in `error`.
  bool load(const std::filesystem::path& file, std::string& error);
  double seconds() const {
    return channels == 0 || sampleRate == 0 ? 0.0 : static_cast<double>(samples.size()) / channels / sampleRate;
  }
};

}  // namespace engine
