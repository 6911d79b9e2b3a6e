#include "engine/render/MeshParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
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
// Spheres are told apart in steps of this share of the mesh's size, of their centre and their radius.
constexpr float kSphereStep = 1e-3f;
// A round region's corners lie this close to its sphere, as a share of its radius, and their normals
// point this close to straight away from its centre (the cosine of the angle between them).
constexpr float kOnSphere = 1e-3f;
constexpr float kRadialNormal = 0.99999f;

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

// Triangle t's box (t is its first corner's index into `mesh.indices`).
Item itemOf(const Mesh& mesh, size_t t) {
  const glm::vec3& a = mesh.vertices[mesh.indices[t]].position;
  const glm::vec3& b = mesh.vertices[mesh.indices[t + 1]].position;
  const glm::vec3& c = mesh.vertices[mesh.indices[t + 2]].position;
  return Item{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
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

// The sphere that triangle t's corners lie on, each normal pointing straight away from its centre, as
// the triangles of a smoothly shaded ball do; nothing for any other triangle.
std::optional<std::pair<glm::vec3, float>> sphereOf(const Mesh& mesh, size_t t) {
  glm::vec3 p[3], n[3];
  for (size_t k = 0; k < 3; ++k) {
    const Vertex& v = mesh.vertices[mesh.indices[t + k]];
    const float length = glm::length(v.normal);
    if (length <= 0.0f) return std::nullopt;
    p[k] = v.position;
    n[k] = v.normal / length;
  }
  // Corners a and b with normals n: a - r n(a) = b - r n(b) is the centre, so r comes from the two
  // corners whose normals differ most.
  size_t i = 0, j = 1;
  for (const auto& [a, b] : {std::pair<size_t, size_t>{0, 2}, {1, 2}})
    if (glm::distance(n[a], n[b]) > glm::distance(n[i], n[j])) {
      i = a;
      j = b;
    }
  const glm::vec3 turn = n[i] - n[j];
  if (glm::dot(turn, turn) < 1e-8f) return std::nullopt;
  const float radius = glm::dot(p[i] - p[j], turn) / glm::dot(turn, turn);
  if (!(radius > 0.0f)) return std::nullopt;  // bulging inwards, or no sphere at all
  const glm::vec3 centre = (p[0] - radius * n[0] + p[1] - radius * n[1] + p[2] - radius * n[2]) / 3.0f;
  for (size_t k = 0; k < 3; ++k)
    if (glm::distance(p[k] - radius * n[k], centre) > kOnSphere * radius) return std::nullopt;
  return std::pair{centre, radius};
}

// The round region of `triangles`, which lie on about the same sphere round `centre`, with its rim
// boxed into `boxes`; nothing when one of their corners strays from the sphere they share.
std::optional<MeshParts::Round> roundOf(const Mesh& mesh, const std::vector<size_t>& triangles, glm::vec3 centre,
                                        std::vector<MeshParts::Box>& boxes) {
  MeshParts::Round round;
  round.center = centre;
  float sum = 0.0f;
  for (size_t t : triangles)
    for (size_t k = 0; k < 3; ++k) sum += glm::distance(mesh.vertices[mesh.indices[t + k]].position, round.center);
  const float mean = sum / static_cast<float>(triangles.size() * 3);
  round.inner = mean;
  std::vector<Item> items;
  items.reserve(triangles.size());
  for (size_t t : triangles) {
    const glm::vec3 &a = mesh.vertices[mesh.indices[t]].position, &b = mesh.vertices[mesh.indices[t + 1]].position,
                    &c = mesh.vertices[mesh.indices[t + 2]].position;
    glm::vec3 face = glm::normalize(glm::cross(b - a, c - a));
    if (glm::dot(face, a - round.center) < 0.0f) face = -face;
    round.inner = std::min(round.inner, glm::dot(face, a - round.center));
    for (size_t k = 0; k < 3; ++k) {
      const Vertex& v = mesh.vertices[mesh.indices[t + k]];
      const glm::vec3 out = v.position - round.center;
      const float distance = glm::length(out);
      const glm::vec3 normal = glm::normalize(v.normal);
      if (std::abs(distance - mean) > kOnSphere * mean || glm::dot(normal, out) < kRadialNormal * distance)
        return std::nullopt;
      round.radius = std::max(round.radius, distance);
      round.facetCos = std::min(round.facetCos, glm::dot(face, normal));
    }
    items.push_back(itemOf(mesh, t));
  }
  if (!(round.inner > 0.0f) || !(round.facetCos > 0.0f)) return std::nullopt;
  round.box = around(items.begin(), items.end());
  std::vector<Item> rim = rimOf(mesh, triangles);
  cluster(rim.begin(), rim.end(), MeshParts::kMostBoxes, boxes);
  return round;
}

}  // namespace

MeshParts MeshParts::of(const Mesh& mesh) {
  MeshParts parts;
  const float size = std::max(mesh.bounds().radius, 1e-6f);
  // Triangles by the plane they lie in and the normal their corners share, or by the sphere they lie on;
  // the rest by themselves.
  std::map<std::array<long, 7>, std::vector<size_t>> planes;
  struct OnSphere {
    std::vector<size_t> triangles;
    glm::vec3 centres{0.0f};  // the sum of each triangle's own
  };
  std::map<std::array<long, 4>, OnSphere> spheres;
  std::vector<Item> others;
  auto step = [](float v, float by) { return std::lround(v / by); };
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const Vertex &a = mesh.vertices[mesh.indices[t]], &b = mesh.vertices[mesh.indices[t + 1]],
                 &c = mesh.vertices[mesh.indices[t + 2]];
    const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
    const float area = glm::length(cross);
    const float na = glm::length(a.normal);
    const bool oneNormal = na > 0.0f && glm::dot(a.normal, b.normal) >= kSameNormal * na * glm::length(b.normal) &&
                           glm::dot(a.normal, c.normal) >= kSameNormal * na * glm::length(c.normal);
    if (area <= 1e-12f * size * size) {
      others.push_back(itemOf(mesh, t));
      continue;
    }
    if (!oneNormal) {
      if (const auto sphere = sphereOf(mesh, t)) {
        const auto& [centre, radius] = *sphere;
        const float by = kSphereStep * size;
        OnSphere& on = spheres[{step(centre.x, by), step(centre.y, by), step(centre.z, by), step(radius, by)}];
        on.triangles.push_back(t);
        on.centres += centre;
      } else {
        others.push_back(itemOf(mesh, t));
      }
      continue;
    }
    glm::vec3 n = cross / area;
    if (glm::dot(n, a.normal) < 0.0f) n = -n;
    const glm::vec3 shading = a.normal / na;
    const float offset = glm::dot(n, a.position);
    planes[{step(n.x, kNormalStep), step(n.y, kNormalStep), step(n.z, kNormalStep), step(offset, kOffsetStep * size),
            step(shading.x, kNormalStep), step(shading.y, kNormalStep), step(shading.z, kNormalStep)}]
        .push_back(t);
  }
  for (const auto& [key, triangles] : planes) {
    if (triangles.size() < kFewestFlat) {
      for (size_t t : triangles) others.push_back(itemOf(mesh, t));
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
    for (size_t i : triangles) items.push_back(itemOf(mesh, i));
    flat.box = around(items.begin(), items.end());
    parts.flats.push_back(flat);
    std::vector<Item> rim = rimOf(mesh, triangles);
    cluster(rim.begin(), rim.end(), kMostBoxes, parts.boxes);
  }
  for (const auto& [key, on] : spheres) {
    std::optional<Round> round;
    if (on.triangles.size() >= kFewestRound)
      round = roundOf(mesh, on.triangles, on.centres / static_cast<float>(on.triangles.size()), parts.boxes);
    if (round)
      parts.rounds.push_back(*round);
    else
      for (size_t t : on.triangles) others.push_back(itemOf(mesh, t));
  }
  cluster(others.begin(), others.end(), kMostBoxes, parts.boxes);
  return parts;
}

}  // namespace engine
