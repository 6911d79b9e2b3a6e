/*
 * Strings four overlapping puffs along x, the two largest in the middle, so the streak tapers
 * outwards.
 */
#include "game/art/CloudPuffs.h"
#include "game/art/Clouds.h"

namespace atlas::art {

std::shared_ptr<engine::Mesh> longCloud() {
  return cloudOf({{{-1.2f, 0.38f, 0}, 0.42f},
                  {{-0.45f, 0.52f, 0.05f}, 0.55f},
                  {{0.4f, 0.48f, -0.05f}, 0.5f},
                  {{1.2f, 0.36f, 0.05f}, 0.4f}});
}

}  // namespace atlas::art
