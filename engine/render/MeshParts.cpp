#include "engine/render/MeshParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// A triangle's or an edge's box, lowest and highest corner.
struct Item {
  glm::vec3 lo, hi;
};

// Corners' normals this close (the cosine of the angle between them) count as one.
constexpr float kSameNormal = 0.99999f;
// Planes are told apart in steps of this much of the normal, and of this share of the mesh's size.
constexpr float kNormalStep = 1.0f / 4096.0f;
constexpr float kOffsetStep = 1e-5f;

MeshParts::Box around(std::vector<Item>::const_iterator first, std::vector<Item>::const_iterator last) {
  glm::vec3 lo = first->lo, hi = first->hi;
  for (auto it = first; it != last; ++it) {
    lo = glm::min(lo, it->lo);
    hi = glm::max(hi, it->hi);
  }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// Cuts the items into halves, at the middle of the longest side of their centres' box, until a piece
// holds one item or `leaves` pieces are made; a box around each piece goes into `out`.
void cluster(std::vector<Item>::iterator first, std::vector<Item>::iterator last, size_t leaves,
             std::vector<MeshParts::Box>& out) {
  if (first == last) return;
  const auto count = static_cast<size_t>(last - first);
  if (count == 1 || leaves <= 1) {
    out.push_back(around(first, last));
    return;
  }
  glm::vec3 lo(1e30f), hi(-1e30f);
  for (auto it = first; it != last; ++it) {
    lo = glm::min(lo, it->lo + it->hi);
    hi = glm::max(hi, it->lo + it->hi);
  }
  const glm::vec3 side = hi - lo;
  const int axis = side.x >= side.y && side.x >= side.z ? 0 : side.y >= side.z ? 1 : 2;
  const auto middle = first + static_cast<std::ptrdiff_t>(count / 2);
  std::nth_element(first, middle, last,
                   [axis](const Item& a, const Item& b) { return (a.lo + a.hi)[axis] < (b.lo + b.hi)[axis]; });
  cluster(first, middle, leaves / 2, out);
  cluster(middle, last, leaves - leaves / 2, out);
}

bool lessPoint(const glm::vec3& a, const glm::vec3& b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }

// The edges of the triangles (first corners' indices into `mesh.indices`) that only one of them has:
// the region's rim, one item each.
std::vector<Item> rimOf(const Mesh& mesh, const std::vector<size_t>& triangles) {
  std::vector<std::pair<glm::vec3, glm::vec3>> edges;
  edges.reserve(triangles.size() * 3);
  for (size_t t : triangles)
    for (size_t k = 0; k < 3; ++k) {
      glm::vec3 a = mesh.vertices[mesh.indices[t + k]].position;
      glm::vec3 b = mesh.vertices[mesh.indices[t + (k + 1) % 3]].position;
      if (lessPoint(b, a)) std::swap(a, b);
      edges.emplace_back(a, b);
    }
  auto less = [](const auto& e, const auto& f) {
    return lessPoint(e.first, f.first) || (e.first == f.first && lessPoint(e.second, f.second));
  };
  std::sort(edges.begin(), edges.end(), less);
  std::vector<Item> rim;
  for (size_t i = 0; i < edges.size();) {
    size_t j = i + 1;
    while (j < edges.size() && edges[j] == edges[i]) ++j;
    if (j - i == 1)
      rim.push_back({glm::min(edges[i].first, edges[i].second), glm::max(edges[i].first, edges[i].second)});
    i = j;
  }
  return rim;
}

}  // namespace

MeshParts MeshParts::of(const Mesh& mesh) {
  MeshParts parts;
  const float size = std::max(mesh.bounds().radius, 1e-6f);
  // Triangles by the plane they lie in and the normal their corners share; the rest by themselves.
  std::map<std::array<long, 7>, std::vector<size_t>> planes;
  std::vector<Item> others;
  auto itemOf = [&](size_t t) {
    const glm::vec3& a = mesh.vertices[mesh.indices[t]].position;
    const glm::vec3& b = mesh.vertices[mesh.indices[t + 1]].position;
    const glm::vec3& c = mesh.vertices[mesh.indices[t + 2]].position;
    return Item{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
  };
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const Vertex &a = mesh.vertices[mesh.indices[t]], &b = mesh.vertices[mesh.indices[t + 1]],
                 &c = mesh.vertices[mesh.indices[t + 2]];
    const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
    const float area = glm::length(cross);
    const float na = glm::length(a.normal);
    const bool oneNormal = na > 0.0f && glm::dot(a.normal, b.normal) >= kSameNormal * na * glm::length(b.normal) &&
                           glm::dot(a.normal, c.normal) >= kSameNormal * na * glm::length(c.normal);
    if (area <= 1e-12f * size * size || !oneNormal) {
      others.push_back(itemOf(t));
      continue;
    }
    glm::vec3 n = cross / area;
    if (glm::dot(n, a.normal) < 0.0f) n = -n;
    const glm::vec3 shading = a.normal / na;
    const float offset = glm::dot(n, a.position);
    auto step = [](float v, float by) { return std::lround(v / by); };
    planes[{step(n.x, kNormalStep), step(n.y, kNormalStep), step(n.z, kNormalStep), step(offset, kOffsetStep * size),
            step(shading.x, kNormalStep), step(shading.y, kNormalStep), step(shading.z, kNormalStep)}]
        .push_back(t);
  }
  for (const auto& [key, triangles] : planes) {
    if (triangles.size() < kFewestFlat) {
      for (size_t t : triangles) others.push_back(itemOf(t));
      continue;
    }
    Flat flat;
    const size_t t = triangles.front();
    const glm::vec3 &a = mesh.vertices[mesh.indices[t]].position, &b = mesh.vertices[mesh.indices[t + 1]].position,
                    &c = mesh.vertices[mesh.indices[t + 2]].position;
    flat.normal = glm::normalize(glm::cross(b - a, c - a));
    if (glm::dot(flat.normal, mesh.vertices[mesh.indices[t]].normal) < 0.0f) flat.normal = -flat.normal;
    flat.offset = glm::dot(flat.normal, a);
    std::vector<Item> items;
    items.reserve(triangles.size());
    for (size_t i : triangles) items.push_back(itemOf(i));
    flat.box = around(items.begin(), items.end());
    parts.flats.push_back(flat);
    std::vector<Item> rim = rimOf(mesh, triangles);
    cluster(rim.begin(), rim.end(), kMostBoxes, parts.boxes);
  }
  cluster(others.begin(), others.end(), kMostBoxes, parts.boxes);
  return parts;
}

}  // namespace engine
