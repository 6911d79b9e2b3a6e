/*
 * Checks the built-in shapes, and meshes flattened or combined from them, by their geometry. One
 * helper compares the winding of triangles with the normals stored at their corners, so a turned
 * face or a reversed normal fails in each test that calls it. Counts, index ranges and bounds are
 * compared with numbers worked out from the shapes' sizes.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

namespace {

// Every triangle's corners turn counter-clockwise about the outward normal its vertices carry.
void expectFacingOut(const engine::Mesh& m, const char* what) {
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const auto& a = m.vertices[m.indices[t]];
    const auto& b = m.vertices[m.indices[t + 1]];
    const auto& c = m.vertices[m.indices[t + 2]];
    const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    // The cross product is as long as twice the triangle's area, so a sliver near zero has no
    // direction worth testing.
    if (glm::length(n) < 1e-6f) continue;
    EXPECT_GT(glm::dot(n, a.normal + b.normal + c.normal), 0.0f) << what << " triangle " << t / 3;
  }
}

}  // namespace

TEST(MeshBuilder, ShapesFaceOutwards) {
  using namespace engine::shapes;
  expectFacingOut(box({1, 2, 3}), "box");
  expectFacingOut(sphere(1, 8, 5), "sphere");
  expectFacingOut(cylinder(1, 2, 6), "cylinder");
  expectFacingOut(cone(1, 2, 7), "cone");
  expectFacingOut(plane({4, 4}), "plane");
  EXPECT_EQ(box({1, 1, 1}).triangleCount(), 12u);
  // A sphere has no degenerate triangles at its poles.
  EXPECT_EQ(sphere(1, 8, 4).triangleCount(), 8u * 2 + 8u * 2 * 2);
}

TEST(MeshBuilder, FlattenGivesEachTriangleItsFaceNormal) {
  engine::Mesh m = engine::shapes::sphere(2, 6, 4);
  const uint64_t version = m.version();
  m.flatten();
  EXPECT_GT(m.version(), version);
  // One vertex for each index means that no corner is shared, which lets the loop below read
  // vertices t to t + 2 as one triangle.
  ASSERT_EQ(m.vertices.size(), m.indices.size());
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const auto& a = m.vertices[t];
    const glm::vec3 face =
        glm::normalize(glm::cross(m.vertices[t + 1].position - a.position, m.vertices[t + 2].position - a.position));
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(glm::dot(m.vertices[t + k].normal, face), 1.0f, 1e-5f);
  }
  expectFacingOut(m, "flat sphere");
}

TEST(MeshBuilder, CombinesMovedRecolouredPartsIntoSubMeshes) {
  using namespace engine::shapes;
  const glm::vec4 red(1, 0, 0, 1);
  engine::MeshBuilder b;
  b.add(box({1, 1, 1}), glm::translate(glm::mat4(1), {5, 0, 0}), red);
  b.nextSubMesh();
  // A mirrored part must still face outwards.
  b.add(cone(1, 1, 5), glm::scale(glm::mat4(1), {-1, 1, 1}));
  const engine::Mesh m = b.build(false);
  ASSERT_EQ(m.subMeshCount(), 2u);
  EXPECT_EQ(m.subMesh(0).first, 0u);
  // A box has 12 triangles of 3 indices, so the second sub-mesh starts at 36.
  EXPECT_EQ(m.subMesh(0).count, 36u);
  EXPECT_EQ(m.subMesh(1).first, 36u);
  EXPECT_EQ(m.subMesh(0).count + m.subMesh(1).count, m.indices.size());
  // The box was added first and has 4 vertices on each of 6 faces; moved by 5, its x runs from 4.5
  // to 5.5.
  for (size_t i = 0; i < 24; ++i) {
    EXPECT_EQ(m.vertices[i].color, red);
    EXPECT_NEAR(m.vertices[i].position.x, 5.0f, 0.5f + 1e-5f);
  }
  expectFacingOut(m, "combined");
  const engine::Mesh flat = b.build(true);
  EXPECT_EQ(flat.subMesh(1).first, 36u);
}

TEST(Mesh, BoundsHoldEveryVertexAndFollowChanges) {
  engine::Mesh box = engine::shapes::box({2.0f, 4.0f, 2.0f});
  const auto& b = box.bounds();
  EXPECT_NEAR(glm::length(b.center), 0.0f, 1e-5f);
  // The half sizes are 1, 2 and 1, so the farthest corner is at the root of 6, about 2.449.
  EXPECT_NEAR(b.radius, std::sqrt(1.0f + 4.0f + 1.0f), 1e-4f);
  for (auto& v : box.vertices) v.position += glm::vec3(10.0f, 0.0f, 0.0f);
  box.changed();
  EXPECT_NEAR(box.bounds().center.x, 10.0f, 1e-5f) << "worked out again after a change";
}
