#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Mesh;

// A mesh cut into a few pieces, in its own space, for telling where on screen it may show edges (the
// outlines): boxes around clusters of its triangles, and its flat regions (many triangles in one plane,
// with one normal at every corner). The inside of a flat region makes no edge of its own: its normal is
// the same everywhere and its depth changes smoothly, except where the camera sees the plane so nearly
// edge-on that the depth jumps from pixel to pixel. Its rim does make edges, so the edges along it get
// boxes of their own. What crosses a flat region is outlined from its own boxes.
struct MeshParts {
  struct Box {
    glm::vec3 center{0.0f};
    glm::vec3 extent{0.0f};  // half the size
  };
  struct Flat {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // of unit length, the way the triangles face
    float offset = 0.0f;                 // dot(normal, p) for every point p of the plane
    Box box;                             // around the whole region
  };

  std::vector<Box> boxes;  // every triangle outside the flat regions, and every flat region's rim
  std::vector<Flat> flats;

  // Fewest triangles in one plane that are taken as a flat region.
  static constexpr size_t kFewestFlat = 8;
  // Most boxes that the triangles outside the flat regions are cut into, and the rim of each region.
  static constexpr size_t kMostBoxes = 64;

  static MeshParts of(const Mesh& mesh);
};

}  // namespace engine
