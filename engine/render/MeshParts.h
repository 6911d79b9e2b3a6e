#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Mesh;

// A mesh cut into a few pieces, in its own space, for telling where on screen it may show edges (the
// outlines): boxes around clusters of its triangles, its flat regions (many triangles in one plane, with
// one normal at every corner) and its round regions (many triangles on one sphere, each corner's normal
// pointing away from the sphere's centre, as on the globe). The inside of a flat region makes no edge of
// its own: its normal is the same everywhere and its depth changes smoothly, except where the camera
// sees the plane so nearly edge-on that the depth jumps from pixel to pixel. The inside of a round region
// likewise, except near its outline against what lies behind, where it turns away from the camera. The
// rim of a region does make edges, so the edges along it get boxes of their own. What crosses a region
// is outlined from its own boxes.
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
  struct Round {
    glm::vec3 center{0.0f};  // of the sphere
    float radius = 0.0f;     // its corners' distance from the centre, the farthest
    float inner = 0.0f;      // the nearest that its triangles come to the centre
    float facetCos = 1.0f;   // the cosine of the widest angle between a triangle and its corners' normals
    Box box;                 // around the whole region
  };

  std::vector<Box> boxes;  // every triangle outside the regions, and every region's rim
  std::vector<Flat> flats;
  std::vector<Round> rounds;

  // Fewest triangles in one plane that are taken as a flat region.
  static constexpr size_t kFewestFlat = 8;
  // Fewest triangles on one sphere that are taken as a round region.
  static constexpr size_t kFewestRound = 32;
  // Most boxes that the triangles outside the flat regions are cut into, and the rim of each region.
  static constexpr size_t kMostBoxes = 64;

  static MeshParts of(const Mesh& mesh);
};

}  // namespace engine
