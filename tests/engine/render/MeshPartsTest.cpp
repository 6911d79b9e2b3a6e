#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshParts.h"

using engine::Mesh;
using engine::MeshParts;

namespace {

bool inside(const MeshParts::Box& box, const glm::vec3& p) {
  return glm::all(glm::lessThanEqual(glm::abs(p - box.center), box.extent + 1e-4f));
}

// Whether some box holds all three corners of triangle t.
bool held(const MeshParts& parts, const Mesh& m, size_t t) {
  for (const MeshParts::Box& b : parts.boxes)
    if (inside(b, m.vertices[m.indices[t]].position) && inside(b, m.vertices[m.indices[t + 1]].position) &&
        inside(b, m.vertices[m.indices[t + 2]].position))
      return true;
  return false;
}

// A square of n x n cells one unit wide on y = 0, two triangles each, seen from above, flattened as the
// land is.
Mesh field(int n) {
  Mesh m;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const glm::vec3 a(i, 0, j), b(i + 1, 0, j), c(i + 1, 0, j + 1), d(i, 0, j + 1);
      for (const glm::vec3& p : {a, c, b, a, d, c}) {
        m.indices.push_back(static_cast<uint32_t>(m.vertices.size()));
        m.vertices.push_back({p, {0, 1, 0}, glm::vec4(1), {0, 0}});
      }
    }
  m.flatten();
  return m;
}

// A ring of `count` small pyramids of radius `radius` round the origin, like the hills round the land.
Mesh hills(int count, float radius) {
  engine::MeshBuilder b;
  for (int i = 0; i < count; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
    glm::mat4 at(1.0f);
    // Each at its own height: their bases are not one plane.
    at[3] = glm::vec4(radius * std::sin(a), 1.0f + 0.01f * static_cast<float>(i), radius * std::cos(a), 1.0f);
    b.add(engine::shapes::cone(2.0f, 2.0f, 4), at);
  }
  Mesh m = b.build();
  m.flatten();
  return m;
}

}  // namespace

TEST(MeshParts, AFieldIsOneFlatRegionWhoseRimAloneGetsBoxes) {
  const Mesh m = field(8);
  const MeshParts& parts = m.parts();
  ASSERT_EQ(parts.flats.size(), 1u);
  const MeshParts::Flat& flat = parts.flats[0];
  EXPECT_NEAR(flat.normal.y, 1.0f, 1e-6f) << "facing up, as the triangles do";
  EXPECT_NEAR(flat.offset, 0.0f, 1e-6f);
  EXPECT_NEAR(flat.box.center.x, 4.0f, 1e-5f);
  EXPECT_NEAR(flat.box.extent.z, 4.0f, 1e-5f);
  // The rim's boxes lie along the square's sides: none reaches the cells in the middle.
  ASSERT_FALSE(parts.boxes.empty());
  EXPECT_LE(parts.boxes.size(), MeshParts::kMostBoxes);
  for (const MeshParts::Box& b : parts.boxes) {
    const glm::vec3 lo = b.center - b.extent, hi = b.center + b.extent;
    EXPECT_TRUE(hi.x < 2.0f || lo.x > 6.0f || hi.z < 2.0f || lo.z > 6.0f)
        << b.center.x << "," << b.center.z << " extent " << b.extent.x << "," << b.extent.z;
  }
  // The whole rim is boxed: each side's midpoint is in a box.
  for (const glm::vec3& p : {glm::vec3(4, 0, 0), glm::vec3(4, 0, 8), glm::vec3(0, 0, 4), glm::vec3(8, 0, 4)}) {
    bool found = false;
    for (const MeshParts::Box& b : parts.boxes) found = found || inside(b, p);
    EXPECT_TRUE(found) << p.x << "," << p.z;
  }
}

TEST(MeshParts, OnlyManyTrianglesInOnePlaneWithOneNormalMakeAFlatRegion) {
  Mesh smooth = field(4);
  // Coplanar, but shaded as if curved: the normals change across it, and so would its outlines.
  for (engine::Vertex& v : smooth.vertices) v.normal = glm::normalize(glm::vec3(v.position.x - 2.0f, 4.0f, 0.0f));
  smooth.changed();
  Mesh few = field(2);  // 8 triangles
  few.indices.resize(few.indices.size() - 3);
  few.changed();
  Mesh sphere = engine::shapes::sphere(1.0f, 12, 8);
  sphere.flatten();  // shaded facet by facet: not one plane, nor one ball
  struct Case {
    std::string what;
    const Mesh* mesh;
  } cases[] = {{"smooth normals", &smooth}, {"too few triangles", &few}, {"a faceted ball", &sphere}};
  for (const Case& c : cases) {
    const MeshParts& parts = c.mesh->parts();
    EXPECT_TRUE(parts.flats.empty()) << c.what;
    EXPECT_TRUE(parts.rounds.empty()) << c.what;
    // Every triangle is then in one of the boxes.
    for (size_t t = 0; t + 2 < c.mesh->indices.size(); t += 3)
      EXPECT_TRUE(held(parts, *c.mesh, t)) << c.what << " " << t;
  }
}

TEST(MeshParts, ARingOfHillsIsBoxedPieceByPieceLeavingItsMiddleOut) {
  Mesh m = hills(40, 100.0f);
  const MeshParts& parts = m.parts();
  EXPECT_TRUE(parts.flats.empty()) << "each hill's base has only four triangles";
  EXPECT_GT(parts.boxes.size(), 4u);
  EXPECT_LE(parts.boxes.size(), MeshParts::kMostBoxes);
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) EXPECT_TRUE(held(parts, m, t)) << t;
  // The camera in the middle sees the boxes round it, none over it.
  for (const MeshParts::Box& b : parts.boxes) EXPECT_FALSE(inside(b, glm::vec3(0, 1, 0)));

  // Worked out again once the mesh changes.
  m = field(4);
  m.changed();
  EXPECT_EQ(m.parts().flats.size(), 1u);
}

TEST(MeshParts, ASmoothBallIsOneRoundRegionAndOnlyTheRimOfAPartOfOneIsBoxed) {
  // The globe: a whole ball has no rim at all, its seam and its poles closed.
  const Mesh globe = engine::shapes::sphere(1.37f, 64, 32);
  const MeshParts& whole = globe.parts();
  ASSERT_EQ(whole.rounds.size(), 1u);
  EXPECT_TRUE(whole.boxes.empty());
  EXPECT_TRUE(whole.flats.empty());
  const MeshParts::Round& round = whole.rounds[0];
  EXPECT_LT(glm::length(round.center), 1e-4f);
  EXPECT_NEAR(round.radius, 1.37f, 1e-4f);
  EXPECT_LT(round.inner, round.radius) << "its facets cut inside the ball";
  EXPECT_GT(round.inner, 0.99f * round.radius);
  EXPECT_LT(round.facetCos, 1.0f);
  EXPECT_GT(round.facetCos, 0.99f);

  // A head on a body, the lower half of the head left out: the head is round, moved with it, and the
  // rim where it was cut gets boxes; the body is boxed as before.
  engine::MeshBuilder b;
  b.add(engine::shapes::box({1.0f, 2.0f, 1.0f}), glm::mat4(1.0f));
  Mesh ball = engine::shapes::sphere(0.5f, 24, 12);
  std::vector<uint32_t> upper;
  for (size_t t = 0; t + 2 < ball.indices.size(); t += 3)
    if (ball.vertices[ball.indices[t]].position.y >= -1e-6f &&
        ball.vertices[ball.indices[t + 1]].position.y >= -1e-6f &&
        ball.vertices[ball.indices[t + 2]].position.y >= -1e-6f)
      upper.insert(upper.end(), ball.indices.begin() + static_cast<std::ptrdiff_t>(t),
                   ball.indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
  ball.indices = upper;
  ball.changed();
  glm::mat4 up(1.0f);
  up[3] = glm::vec4(0.0f, 1.5f, 0.0f, 1.0f);
  b.add(ball, up);
  const Mesh figure = b.build(false);
  const MeshParts& parts = figure.parts();
  ASSERT_EQ(parts.rounds.size(), 1u);
  EXPECT_NEAR(parts.rounds[0].center.y, 1.5f, 1e-4f);
  EXPECT_NEAR(parts.rounds[0].radius, 0.5f, 1e-4f);
  bool rimBoxed = false;
  for (const MeshParts::Box& box : parts.boxes) {
    // No box reaches the top of the head, away from its rim and the body.
    EXPECT_FALSE(inside(box, glm::vec3(0.0f, 2.0f, 0.0f)));
    rimBoxed = rimBoxed || inside(box, glm::vec3(0.5f, 1.5f, 0.0f));
  }
  EXPECT_TRUE(rimBoxed) << "the cut round the head's middle";
  for (size_t t = 0; t + 2 < figure.indices.size(); t += 3)
    if (figure.vertices[figure.indices[t]].position.y <= 1.0f) EXPECT_TRUE(held(parts, figure, t)) << t;

  // Squashed, a ball is no longer round: its normals no longer point away from one centre.
  engine::MeshBuilder squash;
  squash.add(engine::shapes::sphere(1.0f, 24, 12), glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 0.6f, 1.0f)));
  const Mesh egg = squash.build(false);
  EXPECT_TRUE(egg.parts().rounds.empty());
  for (size_t t = 0; t + 2 < egg.indices.size(); t += 3) EXPECT_TRUE(held(egg.parts(), egg, t)) << t;
}
