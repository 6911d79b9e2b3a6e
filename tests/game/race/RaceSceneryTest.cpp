// Where the race stands: ground to the horizon under the airport and the podium, and no scenery on the
// road the planes fly over or on the runway.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/Landscape.h"
#include "game/art/WorldCylinder.h"
#include "tests/game/race/RaceFixture.h"

using racetest::RaceFixture;
namespace art = atlas::art;

namespace {

// The world-space x extent of the models under `o`.
glm::vec2 spanX(const engine::Object& o) {
  std::vector<engine::MeshRenderer*> renderers;
  o.collect(renderers, true);
  glm::vec2 span(1e9f, -1e9f);
  for (const engine::MeshRenderer* r : renderers) {
    const glm::mat4 world = r->object().transform().localToWorld();
    for (const engine::Vertex& v : r->mesh->vertices) {
      const float x = (world * glm::vec4(v.position, 1.0f)).x;
      span = {std::min(span.x, x), std::max(span.y, x)};
    }
  }
  return span;
}

// Where the line of sight through screen pixel `p` meets the ground (y at `level`), or nothing when it
// runs above the horizon.
std::optional<glm::vec3> groundUnder(const engine::Camera& camera, glm::vec2 p, float level) {
  const glm::vec3 near = camera.screenToWorldPoint({p, 1.0f}), far = camera.screenToWorldPoint({p, 2.0f});
  const glm::vec3 d = far - near;
  if (d.y >= 0.0f) return std::nullopt;
  return near + d * ((level - near.y) / d.y);
}

}  // namespace

TEST(RaceScenery, TreesNeverStandOnTheRoadUnderThePlanes) {
  RaceFixture f;
  const engine::Object& globe = *f.engine().find("World/Globe");
  const engine::Object& scenery = *f.engine().find("World/Scenery");
  // The road and its sandy verge, half of it to each side of the middle.
  const float road = art::WorldShape{}.roadWidth * 0.5f + 0.35f;
  int placed = 0;
  // Long enough for every item to be put back at a fresh place several times.
  for (int step = 0; step < 120; ++step, f.seconds(0.25f)) {
    const float middle = globe.transform().position().x;
    for (size_t i = 0; i < scenery.childCount(); ++i) {
      const engine::Object& item = *scenery.child(i);
      if (item.name().rfind("Tree", 0) != 0) continue;
      const glm::vec2 span = spanX(item) - middle;
      EXPECT_TRUE(span.x >= road || span.y <= -road)
          << item.name() << " reaches from " << span.x << " to " << span.y << " across the road";
      ++placed;
    }
  }
  EXPECT_GT(placed, 0);
}

TEST(RaceScenery, TheAirportsTreesAndHousesStandClearOfTheRunwayAndItsStands) {
  RaceFixture f;
  const engine::Object& airport = *f.engine().find("Airport");
  const float middle = airport.transform().position().x;
  // The runway with its verge, and the planes on the stands on both sides of it.
  float reach = 0.0f;
  for (const char* part : {"Runway/Strip", "Stand0", "Stand1"}) {
    const glm::vec2 span = spanX(*airport.find(part)) - middle;
    reach = std::max({reach, -span.x, span.y});
  }
  int props = 0;
  for (size_t i = 0; i < airport.childCount(); ++i) {
    const engine::Object& item = *airport.child(i);
    if (item.name().rfind("Prop", 0) != 0) continue;
    const glm::vec2 span = spanX(item) - middle;
    EXPECT_TRUE(span.x > reach || span.y < -reach) << item.name() << " stands on the runway or its stands";
    ++props;
  }
  EXPECT_GT(props, 5) << "the airport stands among fields with trees and houses";
}

TEST(RaceScenery, TheAirportAndThePodiumStandOnGroundThatReachesTheHorizon) {
  struct Case {
    const char* camera;
    const char* place;
  };
  const Case cases[] = {{"AirportCamera", "Airport"}, {"PodiumCamera", "Podium"}};
  const glm::ivec2 screens[] = {{1080, 1920}, {768, 1024}, {1920, 1080}};
  for (const glm::ivec2 size : screens)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.camera) + " at " + std::to_string(size.x) + " x " + std::to_string(size.y));
      RaceFixture f;
      f.engine().setScreenSize(size);
      const auto& camera = *f.engine().find(c.camera)->get<engine::Camera>();
      const glm::vec3 centre = f.engine().find(c.place)->transform().position();
      const float ground = centre.y + art::kGroundLevel, radius = art::LandscapeShape{}.radius;
      const engine::Object* land = f.engine().find(std::string(c.place) + "/Land");
      ASSERT_NE(land, nullptr);
      const glm::vec2 landSpan = spanX(*land) - centre.x;
      EXPECT_NEAR(landSpan.y, radius, 1.0f) << "the land drawn is the land the sight lines meet";
      EXPECT_NEAR(landSpan.x, -radius, 1.0f);
      // The lower half of the picture is the land's ground all the way across (beyond it, the hills
      // on its rim hide where it ends), and the sky shows above the horizon.
      bool sky = false;
      for (int row = 0; row <= 10; ++row)
        for (int col = 0; col <= 8; ++col) {
          const glm::vec2 pixel(size.x * (static_cast<float>(col) / 8.0f), size.y * (static_cast<float>(row) / 10.0f));
          const std::optional<glm::vec3> hit = groundUnder(camera, pixel, ground);
          sky |= !hit;
          if (row > 4) continue;
          ASSERT_TRUE(hit) << "sky at pixel " << pixel.x << ", " << pixel.y << " of the lower half";
          EXPECT_LT(glm::length(glm::vec2(hit->x - centre.x, hit->z - centre.z)), radius)
              << "the land runs out under pixel " << pixel.x << ", " << pixel.y;
        }
      EXPECT_TRUE(sky) << "the horizon is on the screen";
    }
}
