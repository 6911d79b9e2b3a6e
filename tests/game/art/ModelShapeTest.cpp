#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/art/Airport.h"
#include "game/art/Buildings.h"
#include "game/art/Clouds.h"
#include "game/art/Figures.h"
#include "game/art/Landscape.h"
#include "game/art/PlaneModel.h"
#include "game/art/Podium.h"
#include "game/art/Trees.h"
#include "game/art/Trophy.h"
#include "game/art/WorldCylinder.h"

namespace art = atlas::art;

namespace {

struct ModelCase {
  std::string name;
  std::function<std::shared_ptr<engine::Mesh>()> make;
  size_t subMeshes;
  size_t maxTriangles;
  bool standsOnGround;  // its lowest point is y = 0, where the scene sets it down
  bool open = false;    // a surface seen from above (land): every face turns up rather than out
};

std::vector<ModelCase> models() {
  std::vector<ModelCase> all = {
      {"plane", [] { return art::plane().body; }, 2, 520, false},
      {"propeller", [] { return art::plane().propeller; }, 1, 100, false},
      {"world", [] { return art::world(); }, 1, 4000, false},
      {"houses", art::houses, 1, 120, true},
      {"tower", art::tower, 1, 120, true},
      {"dome", art::dome, 1, 120, true},
      {"pineTree", art::pineTree, 1, 100, true},
      {"roundTree", art::roundTree, 1, 100, true},
      {"palmTree", art::palmTree, 1, 100, true},
      {"puffyCloud", art::puffyCloud, 1, 200, false},
      {"longCloud", art::longCloud, 1, 200, false},
      {"runway", [] { return art::runway(); }, 1, 200, true},
      {"controlTower", art::controlTower, 1, 250, true},
      {"flagPole", art::flagPole, 2, 150, true},
      {"podium", art::podium, 1, 400, true},
      {"landscape", [] { return art::landscape(); }, 1, 1200, false, true},
      {"plaza", [] { return art::plaza(4.0f); }, 1, 200, true},
      {"goldTrophy", [] { return art::trophy(art::Metal::Gold); }, 1, 300, true},
      {"silverTrophy", [] { return art::trophy(art::Metal::Silver); }, 1, 300, true},
  };
  for (int i = 0; i < static_cast<int>(art::kCharacterKeys.size()); ++i)
    all.push_back({std::string(art::kCharacterKeys[i]), [i] { return art::figure(i); }, 2, 500, true});
  return all;
}

float lowestY(const engine::Mesh& m) {
  float y = m.vertices.at(0).position.y;
  for (const engine::Vertex& v : m.vertices) y = std::min(y, v.position.y);
  return y;
}

// The parts of a model: triangles joined through corners at the same place (each shape that went
// into the model is one surface, and flattening gave every triangle corners of its own).
std::vector<std::vector<size_t>> parts(const engine::Mesh& m) {
  const size_t n = m.indices.size() / 3;
  std::vector<size_t> up(n);
  std::iota(up.begin(), up.end(), size_t{0});
  std::function<size_t(size_t)> root = [&](size_t t) { return up[t] == t ? t : up[t] = root(up[t]); };
  std::map<std::tuple<long, long, long>, size_t> seen;
  for (size_t i = 0; i < m.indices.size(); ++i) {
    const glm::vec3 p = m.vertices[m.indices[i]].position * 1e4f;
    const auto key = std::make_tuple(std::lround(p.x), std::lround(p.y), std::lround(p.z));
    const auto [it, fresh] = seen.emplace(key, i / 3);
    if (!fresh) up[root(i / 3)] = root(it->second);
  }
  std::map<size_t, std::vector<size_t>> groups;
  for (size_t t = 0; t < n; ++t) groups[root(t)].push_back(t);
  std::vector<std::vector<size_t>> out;
  for (auto& [r, g] : groups) out.push_back(std::move(g));
  return out;
}

// How well a part's faces turn away from its own centre: +1 when every face looks outwards, -1 when
// every face was wound inwards, near 0 for a two-sided cloth; nothing for a flat part (a sign, a
// marking), which has no inside.
std::optional<float> outwardness(const engine::Mesh& m, const std::vector<size_t>& part) {
  auto corner = [&](size_t t, int k) { return m.vertices[m.indices[t * 3 + k]].position; };
  glm::vec3 centre(0.0f);
  float area = 0.0f;
  for (size_t t : part) {
    const float a = glm::length(glm::cross(corner(t, 1) - corner(t, 0), corner(t, 2) - corner(t, 0)));
    centre += a * (corner(t, 0) + corner(t, 1) + corner(t, 2)) / 3.0f;
    area += a;
  }
  if (area == 0.0f) return std::nullopt;
  centre /= area;
  float signedSum = 0.0f, absSum = 0.0f;
  for (size_t t : part) {
    const glm::vec3 n = glm::cross(corner(t, 1) - corner(t, 0), corner(t, 2) - corner(t, 0));
    const float f = glm::dot(n, (corner(t, 0) + corner(t, 1) + corner(t, 2)) / 3.0f - centre);
    signedSum += f;
    absSum += std::abs(f);
  }
  // Faces that stand, on average, less than a thousandth of a unit off the centre: flat.
  if (absSum / area < 1e-3f) return std::nullopt;
  return signedSum / absSum;
}

}  // namespace

TEST(ArtModels, EachHasItsSubMeshesAStayWithinItsBudgetAndFacesOutwards) {
  for (const ModelCase& c : models()) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<engine::Mesh> m = c.make();
    ASSERT_NE(m, nullptr);
    ASSERT_FALSE(m->vertices.empty());
    EXPECT_EQ(m->subMeshCount(), c.subMeshes);
    size_t covered = 0;
    for (size_t i = 0; i < m->subMeshCount(); ++i) {
      EXPECT_GT(m->subMesh(i).count, 0u) << "sub-mesh " << i << " is empty";
      EXPECT_EQ(m->subMesh(i).first, covered) << "sub-mesh " << i << " does not follow the one before";
      covered += m->subMesh(i).count;
    }
    EXPECT_EQ(covered, m->indices.size());
    EXPECT_LE(m->triangleCount(), c.maxTriangles);
    for (uint32_t i : m->indices) ASSERT_LT(i, m->vertices.size());
    // Every part with an inside faces outwards; a cheap guard against a part wound the wrong way,
    // which the renderer would cull from the outside and show from the inside.
    if (c.open) {
      for (const engine::Vertex& v : m->vertices) ASSERT_GT(v.normal.y, 0.0f) << "a face turned away from the sky";
      continue;
    }
    int solids = 0;
    for (const auto& part : parts(*m)) {
      const std::optional<float> o = outwardness(*m, part);
      if (!o || std::abs(*o) < 0.1f) continue;  // a window, a marking, the two-sided cloth of a flag
      ++solids;
      // A hollow (the inside of a cup, a ring) brings a sound part down towards 0.4; a part wound
      // inside out goes towards -1.
      EXPECT_GT(*o, 0.2f) << "a part of " << part.size() << " triangles faces inwards";
    }
    EXPECT_GT(solids, 0);
    if (c.standsOnGround) {
      EXPECT_NEAR(lowestY(*m), 0.0f, 1e-4f);
    }
  }
}

TEST(ArtModels, TheWholePlaneStaysWithinSixHundredTrianglesAndItsPropellerTurnsTrue) {
  const art::PlaneModel p = art::plane();
  EXPECT_LE(p.body->triangleCount() + p.propeller->triangleCount(), 600u);
  // The propeller spins about its own z axis: its blades must balance about it, or it would wobble.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const engine::Vertex& v : p.propeller->vertices) {
    lo = glm::min(lo, glm::vec2(v.position));
    hi = glm::max(hi, glm::vec2(v.position));
  }
  EXPECT_NEAR(lo.x + hi.x, 0.0f, 1e-3f);
  EXPECT_NEAR(lo.y + hi.y, 0.0f, 1e-3f);
  // Its hub sits on the nose, ahead of everything else of the body.
  float nose = -1e9f;
  for (const engine::Vertex& v : p.body->vertices) nose = std::max(nose, v.position.z);
  EXPECT_NEAR(p.propellerPosition.z, nose, 0.02f);
  EXPECT_NEAR(p.propellerPosition.x, 0.0f, 1e-6f);
}

TEST(ArtModels, CloudsFloatJustAboveTheirOrigin) {
  for (const auto& cloud : {art::puffyCloud(), art::longCloud()}) {
    const float y = lowestY(*cloud);
    EXPECT_GE(y, 0.0f);
    EXPECT_LT(y, 0.3f);
  }
}

TEST(ArtModels, TheWorldIsACylinderAboutXOfTheGivenSize) {
  art::WorldShape shape;
  shape.radius = 12.0f;
  shape.length = 30.0f;
  const auto m = art::world(shape);
  float farthest = 0.0f, halfLength = 0.0f;
  for (const engine::Vertex& v : m->vertices) {
    farthest = std::max(farthest, glm::length(glm::vec2(v.position.y, v.position.z)));
    halfLength = std::max(halfLength, std::abs(v.position.x));
  }
  // The centre line's dashes sit a hair above the surface.
  EXPECT_NEAR(farthest, shape.radius, 0.05f);
  EXPECT_NEAR(halfLength, shape.length * 0.5f, 1e-4f);
}

TEST(ArtModels, EachPodiumSpotIsOnAnUpwardFaceOfThePodiumAtItsHeight) {
  const auto m = art::podium();
  float heights[4];
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    const glm::vec3 spot = art::podiumSpot(j);
    heights[j] = spot.y;
    bool standing = false;
    for (size_t t = 0; t + 2 < m->indices.size() && !standing; t += 3) {
      const glm::vec3 a = m->vertices[m->indices[t]].position, b = m->vertices[m->indices[t + 1]].position,
                      c = m->vertices[m->indices[t + 2]].position;
      if (m->vertices[m->indices[t]].normal.y < 0.99f || std::abs(a.y - spot.y) > 1e-4f) continue;
      // Is the spot inside the triangle, seen from above?
      auto side = [&](glm::vec3 p, glm::vec3 q) { return (q.x - p.x) * (spot.z - p.z) - (q.z - p.z) * (spot.x - p.x); };
      const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
      standing = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    }
    EXPECT_TRUE(standing);
  }
  EXPECT_GT(heights[0], heights[1]);
  EXPECT_GT(heights[1], heights[2]);
  EXPECT_GT(heights[2], heights[3]);
}

TEST(ArtModels, AnUnknownCharacterIndexGivesTheFirstCharacter) {
  const auto first = art::figure(0);
  for (int index : {-1, 6, 99}) {
    const auto m = art::figure(index);
    ASSERT_EQ(m->vertices.size(), first->vertices.size()) << index;
    for (size_t i = 0; i < m->vertices.size(); ++i) ASSERT_EQ(m->vertices[i].position, first->vertices[i].position);
  }
}

TEST(ArtModels, ThePodiumsPlaceNumbersLieFlatOnTheirStepsFrontsReadTheRightWayAndFit) {
  const auto m = art::podium();
  // The steps' fronts face the cameras (-z) at z = -0.65; a number is painted a hair in front.
  struct Step {
    int number;
    float middle, top;  // x of the step's middle; y of its body's top
  };
  const Step steps[] = {{1, art::podiumSpot(0).x, art::podiumSpot(0).y - 0.06f},
                        {2, art::podiumSpot(1).x, art::podiumSpot(1).y - 0.06f},
                        {3, art::podiumSpot(2).x, art::podiumSpot(2).y - 0.06f}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.number);
    glm::vec3 lo(1e9f), hi(-1e9f);
    std::vector<glm::vec3> painted;
    for (size_t t = 0; t + 2 < m->indices.size(); t += 3) {
      const engine::Vertex& a = m->vertices[m->indices[t]];
      if (a.normal.z > -0.99f || std::abs(a.position.x - s.middle) > 0.65f) continue;
      if (a.position.z > -0.6505f || a.position.z < -0.66f) continue;  // the face itself, or the top's rim
      for (int k = 0; k < 3; ++k) painted.push_back(m->vertices[m->indices[t + k]].position);
    }
    ASSERT_FALSE(painted.empty()) << "the step shows its number";
    for (const glm::vec3& p : painted) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    EXPECT_GT(lo.z, -0.66f) << "flat on the face: nothing stands out of it to draw an outline beside it";
    EXPECT_GT(lo.y, 0.02f) << "inside the step's front, not cut at the bottom";
    EXPECT_LT(hi.y, s.top - 0.02f) << "inside the step's front, not cut by the top";
    EXPECT_NEAR(0.5f * (lo.x + hi.x), s.middle, 0.06f) << "in the middle of the step";
    if (s.number == 1) continue;
    // Seen from the front (+x to the right), a 2 has its lower stroke on the left, a 3 on the right;
    // both have their upper one on the right. The strokes are found by their triangles' middles.
    const float midY = 0.5f * (lo.y + hi.y), quarter = 0.25f * (hi.x - lo.x);
    bool upperRight = false, lowerLeft = false, lowerRight = false;
    for (size_t k = 0; k + 2 < painted.size(); k += 3) {
      const glm::vec3 c = (painted[k] + painted[k + 1] + painted[k + 2]) / 3.0f;
      const bool left = c.x<s.middle - quarter, right = c.x> s.middle + quarter;
      upperRight |= c.y > midY + 0.04f && right;
      lowerLeft |= c.y < midY - 0.04f && left;
      lowerRight |= c.y < midY - 0.04f && right;
    }
    EXPECT_TRUE(upperRight);
    EXPECT_EQ(lowerLeft, s.number == 2);
    EXPECT_EQ(lowerRight, s.number == 3);
  }
}
