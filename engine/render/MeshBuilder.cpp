/*
 * Generates simple solids as indexed triangles and merges them into one mesh. The shape functions
 * append corners and indices through three helpers, which first note how many vertices exist, so
 * that several pieces can share one mesh. Triangles run counter-clockwise seen from outside. The
 * builder then transforms each part, shifts its indices past the vertices already there, and
 * tracks where the open sub-mesh began; build() copies the result, so more parts can be added
 * afterwards.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace shapes {
namespace {

// The corners must come counter-clockwise seen from the side n points to; the two triangles share
// the diagonal from a to c. The normal is taken as given, not worked out from the corners.
void quad(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n, glm::vec4 color) {
  const auto base = static_cast<uint32_t>(m.vertices.size());
  m.vertices.push_back({a, n, color, {0, 0}});
  m.vertices.push_back({b, n, color, {1, 0}});
  m.vertices.push_back({c, n, color, {1, 1}});
  m.vertices.push_back({d, n, color, {0, 1}});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// A flat disc at height y facing up (or down), fanned from its centre.
void disc(Mesh& m, float radius, float y, int segments, bool up, glm::vec4 color) {
  const glm::vec3 n(0, up ? 1 : -1, 0);
  const auto centre = static_cast<uint32_t>(m.vertices.size());
  m.vertices.push_back({{0, y, 0}, n, color, {0.5f, 0.5f}});
  // The rim has one vertex more than segments, the last back at the start, so the fan below needs
  // no wrap-around: 8 segments give 1 + 9 vertices and 8 triangles.
  for (int i = 0; i <= segments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    m.vertices.push_back({{radius * std::sin(a), y, radius * std::cos(a)},
                          n,
                          color,
                          {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)}});
  }
  for (int i = 0; i < segments; ++i) {
    const uint32_t a = centre + 1 + static_cast<uint32_t>(i), b = a + 1;
    // Counter-clockwise seen from the side the disc faces.
    if (up) {
      m.indices.insert(m.indices.end(), {centre, a, b});
    } else {
      m.indices.insert(m.indices.end(), {centre, b, a});
    }
  }
}

// The side of a cylinder or cone: rings of vertices from bottom (radius r0) to top (radius r1).
void side(Mesh& m, float r0, float r1, float height, int segments, glm::vec4 color) {
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  // A cone of radius 1 and height 2 gives 0.5, a cylinder 0. The height must not be zero.
  const float slope = (r0 - r1) / height;  // the normal leans up as the side narrows
  const auto base = static_cast<uint32_t>(m.vertices.size());
  // The last column repeats the first one's place but has u = 1, so the texture runs once around
  // instead of jumping back to 0 within the last segment.
  for (int i = 0; i <= segments; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    const float a = glm::two_pi<float>() * u;
    const glm::vec3 n = glm::normalize(glm::vec3(std::sin(a), slope, std::cos(a)));
    m.vertices.push_back({{r0 * std::sin(a), -h, r0 * std::cos(a)}, n, color, {u, 0}});
    m.vertices.push_back({{r1 * std::sin(a), h, r1 * std::cos(a)}, n, color, {u, 1}});
  }
  for (int i = 0; i < segments; ++i) {
    // Bottom and top vertices alternate, so the next column lies two further on. With r1 = 0 the
    // second triangle of each segment has no area, as both its top corners are at the tip.
    const uint32_t b0 = base + 2 * static_cast<uint32_t>(i), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    m.indices.insert(m.indices.end(), {b0, b1, t1, b0, t1, t0});
  }
}

}  // namespace

// Each face has four corners of its own, 24 in all, because a corner shared between faces could
// hold only one normal and the box's edges would look rounded.
Mesh box(glm::vec3 size, glm::vec4 color) {
  Mesh m;
  const glm::vec3 h = size * 0.5f;
  quad(m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1}, color);
  quad(m, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1}, color);
  quad(m, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0}, color);
  quad(m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0}, color);
  quad(m, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0}, color);
  quad(m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0}, color);
  return m;
}

Mesh sphere(float radius, int segments, int rings, glm::vec4 color) {
  // Fewer segments or rings would enclose no volume, and zero would divide by zero below.
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  Mesh m;
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / static_cast<float>(rings);
    const float polar = glm::pi<float>() * v;  // 0 at the top pole
    // Both poles' rows each at one point.
    const float out = r == 0 || r == rings ? 0.0f : std::sin(polar);
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      // The seam's last column at the very places of its first, for its edges to meet theirs.
      const float a = glm::two_pi<float>() * static_cast<float>(s % segments) / static_cast<float>(segments);
      const glm::vec3 n(out * std::sin(a), std::cos(polar), out * std::cos(a));
      // The unit vector from the centre serves as the normal and, scaled by the radius, as the
      // position. v counts down from the top, so the texture coordinate is turned over to be 1
      // there.
      m.vertices.push_back({n * radius, n, color, {u, 1.0f - v}});
    }
  }
  const auto row = static_cast<uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // a and a + 1 lie on the upper row, b and b + 1 straight below them. With 4 segments and 2
      // rings each ring keeps one triangle per segment, 8 in all.
      const uint32_t a = static_cast<uint32_t>(r) * row + static_cast<uint32_t>(s), b = a + row;
      // Skip the triangles that collapse into a pole.
      if (r != 0) m.indices.insert(m.indices.end(), {a, b, a + 1});
      if (r != rings - 1) m.indices.insert(m.indices.end(), {a + 1, b, b + 1});
    }
  return m;
}

// The discs bring rim vertices of their own instead of sharing the side's, which keeps the normals
// apart and the rim sharp.
Mesh cylinder(float radius, float height, int segments, glm::vec4 color) {
  Mesh m;
  side(m, radius, radius, height, segments, color);
  disc(m, radius, height * 0.5f, segments, true, color);
  disc(m, radius, -height * 0.5f, segments, false, color);
  return m;
}

// Only the base needs a disc, since the side already closes at the tip.
Mesh cone(float radius, float height, int segments, glm::vec4 color) {
  Mesh m;
  side(m, radius, 0.0f, height, segments, color);
  disc(m, radius, -height * 0.5f, segments, false, color);
  return m;
}

Mesh plane(glm::vec2 size, glm::vec4 color) {
  Mesh m;
  const glm::vec2 h = size * 0.5f;
  quad(m, {-h.x, 0, h.y}, {h.x, 0, h.y}, {h.x, 0, -h.y}, {-h.x, 0, -h.y}, {0, 1, 0}, color);
  return m;
}

}  // namespace shapes

MeshBuilder& MeshBuilder::add(const Mesh& part, const glm::mat4& transform) {
  const auto base = static_cast<uint32_t>(mesh_.vertices.size());
  // Normals need the inverse transpose to stay perpendicular under uneven scaling: stretching x by
  // 2 turns the direction (1, 1, 0) into (0.5, 1, 0), not (2, 1, 0). The matrix must be
  // invertible, so no axis may be scaled to zero.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (Vertex v : part.vertices) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    v.normal = glm::normalize(normalMatrix * v.normal);
    mesh_.vertices.push_back(v);
  }
  // A mirroring matrix turns the triangles inside out: swap two corners to keep them facing out.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  // Indices left over after the last whole triangle are dropped. The part's own sub-meshes are not
  // carried over: all its triangles join the one open here.
  for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    const uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
    mesh_.indices.insert(mesh_.indices.end(), {base + a, base + (mirrored ? c : b), base + (mirrored ? b : c)});
  }
  return *this;
}

MeshBuilder& MeshBuilder::add(const Mesh& part, const glm::mat4& transform, glm::vec4 color) {
  // Taken before the part is added, so that only its vertices are recoloured and earlier parts
  // keep their colours.
  const size_t first = mesh_.vertices.size();
  add(part, transform);
  for (size_t i = first; i < mesh_.vertices.size(); ++i) mesh_.vertices[i].color = color;
  return *this;
}

MeshBuilder& MeshBuilder::nextSubMesh() {
  const auto end = static_cast<uint32_t>(mesh_.indices.size());
  // Ranges count indices, not vertices: after 36 indices this closes {0, 36} and the next sub-mesh
  // starts at 36. Calling it twice in a row records an empty sub-mesh, which still takes a place
  // in the order of the materials.
  closed_.push_back({subMeshStart_, end - subMeshStart_});
  subMeshStart_ = end;
  return *this;
}

Mesh MeshBuilder::build(bool flat) const {
  Mesh out = mesh_;
  // Without nextSubMesh() the list stays empty, which Mesh reads as one sub-mesh of all the
  // indices. Otherwise the one still open is added last, even if nothing was put into it.
  if (!closed_.empty()) {
    out.subMeshes = closed_;
    out.subMeshes.push_back({subMeshStart_, static_cast<uint32_t>(out.indices.size()) - subMeshStart_});
  }
  if (flat) {
    // Flattening keeps the order of the triangles, so the sub-mesh ranges stay as they are.
    out.flatten();
  }
  return out;
}

}  // namespace engine
