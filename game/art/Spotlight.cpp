/*
 * Paints a square RGBA picture pixel by pixel: one dark colour everywhere, with only the alpha
 * varying by distance from the centre.
 */
#include "game/art/Spotlight.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/io/Resources.h"

namespace atlas::art {

engine::Picture* spotlight(engine::Resources& resources) {
  constexpr const char* kName = "art/spotlight";
  // Looking the name up first avoids painting the picture again.
  if (engine::Picture* made = resources.picture(kName)) return made;
  constexpr int kSize = 512;
  constexpr float kHole = kHoleShare * kSize, kSoft = 5.0f;
  constexpr uint8_t kVeil[3] = {14, 22, 40};
  std::vector<uint8_t> rgba(static_cast<size_t>(kSize) * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float d =
          std::hypot(static_cast<float>(x) + 0.5f - kSize * 0.5f, static_cast<float>(y) + 0.5f - kSize * 0.5f);
      // The hole's radius is 20.48 pixels and the edge fades over the next 5. At distance 23 the
      // veil is 0.504, which gives alpha 85; beyond 25.48 it stays at 170.
      const float veil = std::clamp((d - kHole) / kSoft, 0.0f, 1.0f);
      uint8_t* p = &rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
      p[0] = kVeil[0];
      p[1] = kVeil[1];
      p[2] = kVeil[2];
      p[3] = static_cast<uint8_t>(170.0f * veil);
    }
  return resources.addPicture(kName, kSize, kSize, std::move(rgba));
}

}  // namespace atlas::art
