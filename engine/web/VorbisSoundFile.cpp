// The browser build's sound decoding: the game's sounds are Ogg Vorbis files, decoded by stb_vorbis
// (the desktop reads them, and WAV files too, with libsndfile, which the browser build does not have).
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/window/SoundFile.h"

namespace engine {

bool SoundFile::load(const std::filesystem::path& file, std::string& error) {
  int fileChannels = 0, rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_filename(file.c_str(), &fileChannels, &rate, &decoded);
  if (frames < 0 || !decoded) {
    error = "not an Ogg Vorbis file";
    return false;
  }
  if (fileChannels < 1 || rate < 1) {
    std::free(decoded);
    error = "the file has no sound";
    return false;
  }
  sampleRate = rate;
  const size_t count = static_cast<size_t>(frames);
  if (fileChannels <= 2) {
    channels = fileChannels;
    samples.assign(decoded, decoded + count * static_cast<size_t>(fileChannels));
  } else {
    // More than two channels are mixed down to one, as on the desktop.
    channels = 1;
    samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
      int sum = 0;
      for (int c = 0; c < fileChannels; ++c)
        sum += decoded[i * static_cast<size_t>(fileChannels) + static_cast<size_t>(c)];
      samples[i] = static_cast<int16_t>(sum / fileChannels);
    }
  }
  std::free(decoded);
  return true;
}

float AudioClip::length() const {
  if (length_ >= 0.0f) return length_;
  int error = 0;
  stb_vorbis* v = stb_vorbis_open_filename(file_.c_str(), &error, nullptr);
  if (!v) {
    Log::error("The sound {} cannot be read (not an Ogg Vorbis file)", file_.string());
    length_ = 0.0f;
    return length_;
  }
  length_ = stb_vorbis_stream_length_in_seconds(v);
  stb_vorbis_close(v);
  return length_;
}

}  // namespace engine
