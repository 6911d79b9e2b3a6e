/*
 * Mirrors each mesh into a vertex array and two buffers, keyed by the mesh's address. get uploads
 * when the entry is new, belongs to another mesh or has an older version; sweep releases entries
 * whose weak pointer has expired. Both, like the destructor, need the GL context current.
 */
#include "engine/render/gl/MeshCache.h"

#include <cstddef>

#include "engine/render/Mesh.h"

namespace engine::gl {

MeshCache::~MeshCache() {
  for (auto& [mesh, b] : buffers_) release(b);
}

void MeshCache::release(Buffers& b) {
  gl_.DeleteVertexArrays(1, &b.vao);
  gl_.DeleteBuffers(1, &b.vbo);
  gl_.DeleteBuffers(1, &b.ibo);
}

// The objects and the attribute layout are made once; later uploads replace only the buffers'
// contents.
void MeshCache::upload(Buffers& b, const Mesh& mesh) {
  if (!b.vao) {
    gl_.GenVertexArrays(1, &b.vao);
    gl_.GenBuffers(1, &b.vbo);
    gl_.GenBuffers(1, &b.ibo);
    gl_.BindVertexArray(b.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, b.vbo);
    // The vertex array remembers this binding, so the branch below need not bind the index buffer
    // again.
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, normal)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, color)));
    gl_.EnableVertexAttribArray(3);
    gl_.VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
  } else {
    gl_.BindVertexArray(b.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, b.vbo);
  }
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
  // Unbinding keeps later index buffer bindings from changing this vertex array.
  gl_.BindVertexArray(0);
  b.version = mesh.version();
}

const MeshCache::Buffers& MeshCache::get(const std::shared_ptr<Mesh>& mesh) {
  Buffers& b = buffers_[mesh.get()];
  // A new mesh at the address of a freed one must not inherit its buffers.
  const bool stale = b.mesh.expired() || b.mesh.lock() != mesh;
  if (!b.vao || stale || b.version != mesh->version()) {
    b.mesh = mesh;
    upload(b, *mesh);
  }
  // The reference holds until sweep erases the entry.
  return b;
}

void MeshCache::sweep() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.mesh.expired()) {
      release(it->second);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::gl
