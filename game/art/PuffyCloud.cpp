/*
 * Lists four puffs, each a point and one number, and leaves building the mesh to cloudOf.
 */
#include "game/art/CloudPuffs.h"
#include "game/art/Clouds.h"

namespace atlas::art {

std::shared_ptr<engine::Mesh> puffyCloud() {
  return cloudOf({{{0, 0.75f, 0}, 0.75f},
                  {{-0.75f, 0.48f, 0.1f}, 0.5f},
                  {{0.72f, 0.5f, -0.05f}, 0.55f},
                  {{0.25f, 1.15f, 0.1f}, 0.45f}});
}

}  // namespace atlas::art
