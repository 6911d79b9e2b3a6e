/*
 * Decodes a whole file through libsndfile in one read, converts it to 16-bit samples and mixes
 * down more than two channels. The fields are set only once reading is over, so a failed load
 * leaves them as they were.
 */
#include "engine/window/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace engine {

bool SoundFile::load(const std::filesystem::path& file, std::string& error) {
  SF_INFO info{};
  SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
  if (!f) {
    error = sf_strerror(nullptr);
    return false;
  }
  if (info.channels < 1 || info.samplerate < 1 || info.frames < 0) {
    sf_close(f);
    error = "the file has no sound";
    return false;
  }
  // Read as floats (-1..1) whatever the file holds: integer reads of float files are not scaled.
  std::vector<float> data(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  const sf_count_t got = sf_readf_float(f, data.data(), info.frames);
  sf_close(f);
  // Sized by the frames really read, which can be fewer than the header announced.
  std::vector<int16_t> raw(static_cast<size_t>(got) * static_cast<size_t>(info.channels));
  for (size_t i = 0; i < raw.size(); ++i)
    raw[i] = static_cast<int16_t>(std::lround(std::clamp(data[i], -1.0f, 1.0f) * 32767.0f));
  sampleRate = info.samplerate;
  if (info.channels <= 2) {
    channels = info.channels;
    samples = std::move(raw);
  } else {
    channels = 1;
    samples.resize(static_cast<size_t>(got));
    for (size_t i = 0; i < samples.size(); ++i) {
      // The sum needs an int: six channels at 32767 make 196602, too much for int16_t, before the
      // division brings it back to 32767.
      int sum = 0;
      for (int c = 0; c < info.channels; ++c)
        sum += raw[i * static_cast<size_t>(info.channels) + static_cast<size_t>(c)];
      samples[i] = static_cast<int16_t>(sum / info.channels);
    }
  }
  return true;
}

}  // namespace engine
