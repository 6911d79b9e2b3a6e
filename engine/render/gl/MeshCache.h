#pragma once
#include <memory>
#include <unordered_map>

#include "engine/render/gl/GlApi.h"

namespace engine {
class Mesh;
}

namespace engine::gl {

// The vertex and index buffers of meshes, uploaded when first drawn and again after Mesh::changed();
// freed once the mesh itself is gone.
class MeshCache {
 public:
  struct Buffers {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
    std::weak_ptr<const Mesh> mesh;
  };

  explicit MeshCache(const Api& gl) : gl_(gl) {}
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  const Buffers& get(const std::shared_ptr<Mesh>& mesh);
  // Frees the buffers of meshes that no longer exist.
  void sweep();

 private:
  void upload(Buffers& b, const Mesh& mesh);
  void release(Buffers& b);

  const Api& gl_;
  std::unordered_map<const Mesh*, Buffers> buffers_;
};

}  // namespace engine::gl
