#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Mesh;
class Material;

// Draws a mesh at its object's transform, sub-mesh i with materials[i] (the last material serves the
// sub-meshes beyond the list). Meshes and materials are shared, so copies of a template share them too.
class MeshRenderer : public ComponentT<MeshRenderer> {
 public:
  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  // Behind everything else and without edges of its own (a sky facing the camera): drawn after the
  // other opaque objects, so that what they hide of it is never shaded, and left out of where the
  // outlines are looked for, which the objects in front of it still find along their rims.
  bool backdrop = false;

  Material* material(size_t subMesh) const {
    if (materials.empty()) return nullptr;
    return materials[subMesh < materials.size() ? subMesh : materials.size() - 1].get();
  }
};

}  // namespace engine
