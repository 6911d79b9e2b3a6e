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

  Material* material(size_t subMesh) const {
    if (materials.empty()) return nullptr;
    return materials[subMesh < materials.size() ? subMesh : materials.size() - 1].get();
  }
};

}  // namespace engine
