#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/window/OpenAlAudio.h"
#include "engine/window/SoundFile.h"

namespace fs = std::filesystem;
using engine::SoundFile;

namespace {

fs::path scratch() {
  // Per process: the same tests may run side by side in several drivers.
  const fs::path dir = fs::path(ATLAS_BINARY_DIR) / "audio-test" / std::to_string(getpid());
  fs::create_directories(dir);
  return dir;
}

// A 440 Hz tone of `seconds`, written by libsndfile in the given format.
fs::path tone(const std::string& name, int format, int channels, double seconds) {
  const fs::path file = scratch() / name;
  SF_INFO info{};
  info.samplerate = 22050;
  info.channels = channels;
  info.format = format;
  SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
  EXPECT_NE(f, nullptr) << sf_strerror(nullptr);
  const auto frames = static_cast<sf_count_t>(seconds * info.samplerate);
  std::vector<float> samples(static_cast<size_t>(frames * channels));
  for (sf_count_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      samples[static_cast<size_t>(i * channels + c)] =
          0.5f * static_cast<float>(std::sin(2 * M_PI * 440.0 * i / info.samplerate));
  sf_writef_float(f, samples.data(), frames);
  sf_close(f);
  return file;
}

// The loudest sample of a 16-bit WAV file.
int peak(const fs::path& wav) {
  SoundFile s;
  std::string error;
  if (!s.load(wav, error)) return -1;
  int p = 0;
  for (int16_t v : s.samples) p = std::max(p, std::abs(static_cast<int>(v)));
  return p;
}

}  // namespace

TEST(SoundFile, DecodesWavAndOggVorbis) {
  struct Case {
    const char* name;
    int format, channels, decodedChannels;
  };
  const Case cases[] = {{"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 1},
                        {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 2},
                        {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 1},
                        {"surround.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4, 1}};
  for (const Case& c : cases) {
    SoundFile s;
    std::string error;
    ASSERT_TRUE(s.load(tone(c.name, c.format, c.channels, 0.5), error)) << c.name << ": " << error;
    EXPECT_EQ(s.sampleRate, 22050) << c.name;
    EXPECT_EQ(s.channels, c.decodedChannels) << c.name;
    EXPECT_NEAR(s.seconds(), 0.5, 0.01) << c.name;
    int top = 0;
    for (int16_t v : s.samples) top = std::max(top, std::abs(static_cast<int>(v)));
    EXPECT_NEAR(top, 16384, 600) << c.name;
  }
  SoundFile broken;
  std::string error;
  std::ofstream(scratch() / "broken.ogg") << "not a sound";
  EXPECT_FALSE(broken.load(scratch() / "broken.ogg", error));
  EXPECT_FALSE(error.empty());
}

// OpenAL Soft's file-writing device stands in for speakers: what the game plays ends up in a WAV file.
// OpenAL reads its configuration once per process, so each check runs in a process of its own.
namespace {

void useConfig(const std::string& name, const std::string& text) {
  const fs::path conf = scratch() / name;
  std::ofstream(conf) << text;
  setenv("ALSOFT_CONF", conf.c_str(), 1);
}

// Plays a one-second tone for `seconds` of real time at `volume` after `delay` seconds of game time, then
// closes the device (which completes the file) and answers the loudest sample written; -1 on failure.
int playAndMeasure(float volume, float delay, float seconds) {
  const fs::path out = scratch() / ("speakers-" + std::to_string(volume) + ".wav");
  fs::remove(out);
  useConfig("wave.conf", "[general]\ndrivers = wave\n[wave]\nfile = " + out.string() + "\n");
  auto audio = engine::OpenAlAudio::open();
  if (!audio) return -1;
  engine::EngineConfig config;
  config.assetRoot = ATLAS_SOURCE_DIR "/assets";
  config.audio = std::move(audio);
  auto e = std::make_unique<engine::Engine>(std::move(config));
  engine::AudioClip clip("tone", tone("clip.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 1.0));
  engine::AudioSource* source = nullptr;
  e->scenes().add("S", 0, [&](engine::Scene& s) { source = &s.create("Speaker").add<engine::AudioSource>(); });
  e->scenes().loadNow("S");
  source->clip = &clip;
  source->setVolume(volume);
  source->playDelayed(delay);
  if (delay > 0.0f && source->isPlaying()) return -1;  // a delayed play has not started yet
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
  bool started = false;
  while (std::chrono::steady_clock::now() < until) {
    e->step(1.0f / 60.0f);
    started = started || source->isPlaying();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  e.reset();
  return started ? peak(out) : -1;
}

}  // namespace

TEST(Speakers, APlayedClipIsHeard) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(playAndMeasure(1.0f, 0.1f, 0.6f) > 4000 ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(Speakers, VolumeZeroIsSilent) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(playAndMeasure(0.0f, 0.0f, 0.4f) == 0 ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(Speakers, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto check = [] {
    useConfig("none.conf", "[general]\ndrivers = no-such-device\n");
    engine::Log::drain();
    if (engine::OpenAlAudio::open()) return 1;
    int said = 0;
    for (const auto& e : engine::Log::drain()) said += e.message.find("runs silently") != std::string::npos ? 1 : 0;
    return said == 1 ? 0 : 2;
  };
  EXPECT_EXIT(std::exit(check()), ::testing::ExitedWithCode(0), "");
}
