// The airport: the intro's runway where the rivals appear and everybody takes off, and where the
// player lands beside the country's flag at the end.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "game/content/UiText.h"
#include "game/race/GameManager.h"
#include "game/scenes/GameScreenParts.h"
#include "game/scenes/Motions.h"
#include "game/scenes/RaceModels.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/WorldKit.h"

namespace atlas {
namespace {

// Trees and houses in the fields around the airport, all well clear of the runway, its stands and the
// flag (the runway with its verge is under 6 wide, the stands reach 6 to each side of its middle).
struct Prop {
  bool tree;
  int variant;
  glm::vec3 position;
};
constexpr Prop kProps[] = {
    {true, 0, {-13.0f, 0, 3.0f}},   {true, 1, {-12.0f, 0, 27.0f}}, {true, 0, {-15.5f, 0, 36.0f}},
    {false, 0, {-17.0f, 0, 50.0f}}, {true, 2, {-11.0f, 0, 62.0f}}, {true, 1, {11.0f, 0, 9.0f}},
    {false, 2, {14.0f, 0, 20.0f}},  {true, 0, {12.0f, 0, 34.0f}},  {true, 1, {15.0f, 0, 46.0f}},
    {false, 1, {18.0f, 0, 60.0f}},  {true, 2, {10.0f, 0, 70.0f}},  {true, 0, {-20.0f, 0, 14.0f}},
};

}  // namespace

void buildAirport(RaceBuild& b) {
  engine::Settings& s = b.engine.settings();
  engine::Resources& res = b.engine.resources();
  engine::Object& airport = b.scene.create("Airport");
  airport.transform().setLocalPosition(s.getVec3("race.airport.position", {3000.0f, 0.0f, 0.0f}));
  racemodels::runway(airport, "Runway");
  for (size_t i = 0; i < std::size(kProps); ++i) {
    const Prop& p = kProps[i];
    const std::string name = "Prop" + std::to_string(i);
    engine::Object& o = p.tree ? racemodels::groundTree(airport, name, p.variant)
                               : racemodels::groundBuilding(airport, name, p.variant);
    o.transform().setLocalPosition(p.position);
  }

  // Each rival appears on its stand with a puff, then takes off in turn.
  for (int k = 0; k < 8; ++k) {
    engine::Object& stand = airport.createChild("Stand" + std::to_string(k));
    const float side = k % 2 == 0 ? -4.0f : 4.0f;
    stand.transform().setLocalPosition({side, 0.75f, 6.0f + 6.0f * static_cast<float>(k / 2)});
    engine::Object& plane = stand.createChild("Plane");
    b.wiring.comps.takeoffPlanes.push_back(&plane.add<engine::Animator>(motions::takeoff(false)));
    racemodels::plane(plane, "Model", res);
    plane.setActive(false);
    engine::Object& puff = stand.createChild("Puff");
    auto& burst = puff.add<engine::ParticleEffect>();
    burst.playOnStart = true;
    burst.burst = 24;
    burst.rate = 0.0f;
    burst.duration = 0.1f;
    burst.lifetime = 0.7f;
    burst.speed = 2.5f;
    burst.spread = 80.0f;
    burst.gravity = {0.0f, 0.5f, 0.0f};
    burst.startSize = 0.7f;
    burst.endSize = 0.1f;
    puff.setActive(false);
  }

  engine::Object& own = airport.createChild("PlayerTakeoff");
  own.transform().setLocalPosition({0.0f, 0.75f, 0.0f});
  own.add<engine::Animator>(motions::takeoff(true));
  racemodels::plane(own, "Model", res);
  b.wiring.comps.playerTakeoffPlane = &own;

  engine::Material* flagMaterial = nullptr;
  engine::Object& flag = racemodels::flagPole(airport, "Flag", res, flagMaterial);
  flag.transform().setLocalPosition({5.0f, 0.0f, 27.0f});
  flag.setActive(false);
  b.wiring.comps.flag = &flag;
  b.wiring.comps.flagMat = flagMaterial;
  // The land last: drawn after what stands on it, it is not drawn where they cover it.
  racemodels::landscape(airport, "Land");

  const glm::vec3 base = airport.transform().localPosition();
  b.wiring.comps.landCam =
      &kit::camera(b.scene, "AirportCamera", base + s.getVec3("race.camera.airportOffset", {3.0f, 9.0f, -16.0f}),
                   base + s.getVec3("race.camera.airportLookAt", {0.0f, 0.0f, 14.0f}), 55.0f, true)
           .object();
  b.wiring.comps.landLight = &kit::sun(b.scene, "AirportLight", {45.0f, -60.0f, 0.0f}, true);

  // While the rivals gather.
  engine::Object& intro = kit::canvas(b.scene, "IntroCanvas", 1);
  auto& bar = kit::image(intro, "WaitingBar", kit::anchors::bottom, {0, 140}, {900, 150}, kit::colors::panel, 75);
  bar.shadowOffset = {0, -8};
  bar.shadowOpacity = 0.25f;
  bar.raycastTarget = false;
  kit::localized(bar.object(), "Text", kit::anchors::stretch, {0, 0}, {-60, -20}, UiText::raceWaitingForRivals,
                 {.size = 60, .bold = true, .minSize = 36});
  b.wiring.comps.waitingBar = &bar.object();
}

}  // namespace atlas
