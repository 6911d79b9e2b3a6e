#include "game/art/CloudPuffs.h"

#include "engine/render/MeshBuilder.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"

namespace atlas::art {

std::shared_ptr<engine::Mesh> cloudOf(std::initializer_list<Puff> puffs) {
  engine::MeshBuilder b;
  int i = 0;
  for (const Puff& p : puffs) {
    // Each ball turned its own way, so the facets of neighbours do not line up.
    const glm::vec4 color = p.centre.y < p.radius * 0.8f ? palette::kCloudShade : palette::kCloud;
    b.add(engine::shapes::sphere(p.radius, 7, 4), at(p.centre, {0, 37.0f * static_cast<float>(i++), 0}, {1, 0.82f, 1}),
          color);
  }
  return std::make_shared<engine::Mesh>(b.build());
}

}  // namespace atlas::art
