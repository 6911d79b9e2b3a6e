/*
 * Rebuilds a mesh with separate corners for each triangle, and works out its bounds and parts on
 * demand. Both results are cached with the version and array sizes they were made from, and the
 * next call after a change makes them again.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

Mesh::SubMesh Mesh::subMesh(size_t i) const {
  // A mesh without a list counts as one range over all its indices; past the end of a list the
  // range is empty, so nothing is drawn.
  if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
  return i < subMeshes.size() ? subMeshes[i] : SubMesh{};
}

void Mesh::flatten() {
  std::vector<Vertex> flat;
  flat.reserve(indices.size());
  std::vector<uint32_t> order;
  order.reserve(indices.size());
  // Indices left over after the last whole triangle are dropped.
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    Vertex a = vertices[indices[t]], b = vertices[indices[t + 1]], c = vertices[indices[t + 2]];
    const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    const float len = glm::length(n);
    // A degenerate triangle keeps its corners' normals: it covers no pixel anyway.
    if (len > 0.0f) a.normal = b.normal = c.normal = n / len;
    for (const Vertex& v : {a, b, c}) {
      // No corner is shared any more, so the indices just count up: a box of 24 vertices and 36
      // indices ends with 36 of each.
      order.push_back(static_cast<uint32_t>(flat.size()));
      flat.push_back(v);
    }
  }
  vertices.swap(flat);
  indices.swap(order);
  changed();
}

const Mesh::Bounds& Mesh::bounds() const {
  // The vertex count also catches vertices added or removed without changed(); vertices merely
  // moved need that call, or the old bounds are returned.
  if (boundsVersion_ == version_ && boundsVertices_ == vertices.size()) return bounds_;
  boundsVersion_ = version_;
  boundsVertices_ = vertices.size();
  bounds_ = {};
  if (vertices.empty()) return bounds_;
  glm::vec3 lo = vertices.front().position, hi = lo;
  for (const Vertex& v : vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  bounds_.center = (lo + hi) * 0.5f;
  bounds_.extent = (hi - lo) * 0.5f;
  // The radius reaches to the farthest vertex, not to the box's corner, so the sphere can be
  // smaller than one around the box.
  for (const Vertex& v : vertices) bounds_.radius = std::max(bounds_.radius, glm::distance(v.position, bounds_.center));
  return bounds_;
}

const MeshParts& Mesh::parts() const {
  if (partsVersion_ == version_ && partsVertices_ == vertices.size() && partsIndices_ == indices.size()) return parts_;
  partsVersion_ = version_;
  partsVertices_ = vertices.size();
  partsIndices_ = indices.size();
  parts_ = MeshParts::of(*this);
  return parts_;
}

}  // namespace engine
