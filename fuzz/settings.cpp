// The settings file: parsed, then every key in it read in every way a scene builder may read it.
#include "engine/io/Settings.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace {
void require(bool promise) {
  if (!promise) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::setEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::Settings s("settings.toml", std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string& key : s.keys()) {
    // Whatever the file says, what the game reads is a finite number.
    require(std::isfinite(s.getFloat(key, 1.0f)));
    s.getInt(key, 1);
    s.getBool(key);
    s.getString(key);
    for (float f : s.getFloats(key)) require(std::isfinite(f));
    s.getInts(key);
    s.getBools(key);
    s.getStrings(key);
    const glm::vec4 c = s.getColor(key);
    for (int i = 0; i < 4; ++i) require(std::isfinite(c[i]));
  }
  engine::Log::drain();
  return 0;
}
