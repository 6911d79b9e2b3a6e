#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// A sound file (Ogg Vorbis or WAV) under the asset root. Its length is read from the file's header the
// first time it is asked for; the real audio backend decodes the samples when it first plays the clip.
class AudioClip {
 public:
  AudioClip(std::string path, std::filesystem::path file) : path_(std::move(path)), file_(std::move(file)) {}
  const std::string& path() const { return path_; }
  const std::filesystem::path& file() const { return file_; }
  // Seconds at normal speed; 0 when the file cannot be read.
  float length() const;

  // A slot for the audio backend to keep its decoded buffer in.
  mutable uint32_t buffer = 0;

 private:
  std::string path_;
  std::filesystem::path file_;
  mutable float length_ = -1.0f;
};

}  // namespace engine
