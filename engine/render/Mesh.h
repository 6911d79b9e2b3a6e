#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/MeshParts.h"

namespace engine {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec4 color{1.0f};
  glm::vec2 uv{0.0f};
};

// Triangles with per-vertex normals, colours and texture coordinates, in one or more sub-meshes (each
// drawn with its own material). After changing the arrays, call changed() so the renderer uploads them
// again.
class Mesh {
 public:
  struct SubMesh {
    uint32_t first = 0;  // first index
    uint32_t count = 0;  // number of indices
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  // Empty: one sub-mesh made of all the indices.
  std::vector<SubMesh> subMeshes;

  size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
  SubMesh subMesh(size_t i) const;
  size_t triangleCount() const { return indices.size() / 3; }

  // Gives every triangle corners of its own with the triangle's normal: the faceted low-poly look.
  void flatten();

  void changed() { ++version_; }
  uint64_t version() const { return version_; }

  // A sphere around every vertex, in the mesh's own space: what the renderer tests against a camera's
  // view to skip what it cannot see; and the box around them (the same centre, half its size in
  // `extent`), for where on screen it may reach. Worked out again after changed().
  struct Bounds {
    glm::vec3 center{0.0f};
    float radius = 0.0f;
    glm::vec3 extent{0.0f};
  };
  const Bounds& bounds() const;
  // The mesh cut into a few boxes and flat regions, for where on screen it may show edges. Worked out
  // again after changed().
  const MeshParts& parts() const;

 private:
  uint64_t version_ = 0;
  mutable Bounds bounds_;
  mutable uint64_t boundsVersion_ = ~uint64_t(0);
  mutable size_t boundsVertices_ = 0;
  mutable MeshParts parts_;
  mutable uint64_t partsVersion_ = ~uint64_t(0);
  mutable size_t partsVertices_ = 0, partsIndices_ = 0;
};

}  // namespace engine
