// The race in the air: the turning world with its scenery and clouds, the nine planes, the flight
// camera and the sun.
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/RotateAround.h"
#include "game/presentation/ScreenFollower.h"
#include "game/race/GameManager.h"
#include "game/race/Plane.h"
#include "game/race/RivalTags.h"
#include "game/race/SpeedEffect.h"
#include "game/scenes/GameScreenParts.h"
#include "game/scenes/Motions.h"
#include "game/scenes/RaceModels.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/WorldKit.h"

namespace atlas {
namespace {

// Sets up the flying part of the race around one fixed centre, the globe's object, and leaves
// pointers to what it builds in `b.wiring` for the race to use. fillPlane and addScenery hand that
// centre to the planes and the scenery as their `origin`; buildFlight creates the objects, the
// camera and the rivals' name tags. It has to run after buildRaceCanvas, because it writes into
// the SpeedEffect and looks up panels under the canvas, both reached through pointers which that
// call stores.
void fillPlane(Plane& p, const engine::Settings& s, engine::Object* origin, int placement) {
  p.data.placement = placement;
  p.data.xLimits = s.getVec2("race.planes.xLimits", {2.5f, 6.0f});
  p.data.planeSpacing = s.getFloat("race.planes.planeSpacing", 2.5f);
  // buildFlight reads this key with the same default for the player's starting height; change both
  // together. With the defaults, a distance of 42 around a ground of radius 38 leaves a plane 4
  // above the land.
  p.data.distance = s.getFloat("race.planes.distance", 42.0f);
  p.data.origin = origin;
}

// The scenery items ride on the world; item i of each kind starts at its own point of the turn.
void addScenery(engine::Object& parent, const engine::Settings& s, engine::Object* origin, int count, bool clouds) {
  // Of the solid items every third is a building and the rest are trees. Dividing by 3 first steps
  // the building's variant: items 0, 3, 6 and 9 get variants 0, 1, 2 and 0. Trees get i % 3, which
  // is 1 or 2 here, since 0 went to the buildings.
  for (int i = 0; i < count; ++i) {
    engine::Object* item = nullptr;
    const char* table = "scenery.cloud";
    if (clouds) {
      item = &racemodels::cloud(parent, "Cloud" + std::to_string(i), i % 2);
    } else if (i % 3 == 0) {
      item = &racemodels::building(parent, "Building" + std::to_string(i), (i / 3) % 3);
      table = "scenery.building";
    } else {
      item = &racemodels::tree(parent, "Tree" + std::to_string(i), i % 3);
      table = "scenery.nature";
    }
    auto& r = item->add<RotateAround>();
    r.applySettings(s, table);
    r.origin = origin;
  }
}

}  // namespace

// The order inside matters too: the name tags come last because they take their targets from
// `enemies` and need the flight camera.
void buildFlight(RaceBuild& b) {
  engine::Settings& s = b.engine.settings();
  engine::Resources& res = b.engine.resources();
  engine::Object& world = b.scene.create("World");

  engine::Object& globe = world.createChild("Globe");
  globe.transform().setLocalPosition(s.getVec3("race.world.origin", {0.0f, -40.0f, 0.0f}));
  engine::Object& land = racemodels::ground(globe, "Land", s.getFloat("race.world.radius", 38.0f), 80.0f);
  // The animator sits on the land and not on the globe, so the ground turns while the shared
  // centre stays still. Its speed comes from under the trees' own settings prefix,
  // `scenery.nature`.
  b.wiring.comps.world =
      &land.add<engine::Animator>(motions::turningWorld(s.getFloat("scenery.nature.rotateSpeed", 15.0f)));

  engine::Object& scenery = world.createChild("Scenery");
  addScenery(scenery, s, &globe, s.getInt("race.world.sceneryItems", 40), false);
  b.wiring.comps.rotateParent = &scenery;
  engine::Object& clouds = world.createChild("Clouds");
  addScenery(clouds, s, &globe, s.getInt("race.world.clouds", 10), true);
  b.wiring.comps.cloudParent = &clouds;
  b.wiring.comps.rotMult = s.getFloat("race.rotMult", 1.0f);
  b.wiring.comps.speedStep = s.getFloat("race.speedStep", 1.5f);

  // The planes: the player's on top of its orbit, the rivals placed by their own creation.
  engine::Object& planes = world.createChild("Planes");
  engine::Object& player = planes.createChild("PlayerPlane");
  player.setTag("PlayerPlane");
  // With the defaults this is (0, -40, 0) + (0, 42, 0) = (0, 2, 0), straight above the globe's
  // centre.
  player.transform().setLocalPosition(globe.transform().localPosition() +
                                      glm::vec3(0.0f, s.getFloat("race.planes.distance", 42.0f), 0.0f));
  auto& playerPlane = player.add<Plane>();
  // Placement 9 puts the player last at the start, behind the rivals' 1 to 8.
  fillPlane(playerPlane, s, &globe, 9);
  // The model hangs under an object of its own, so the tricks move it without touching the
  // transform of the object that carries Plane. The smoke is a child of the player, outside the
  // tricks.
  engine::Object& tricks = player.createChild("Tricks");
  tricks.add<engine::Animator>(motions::planeTricks());
  racemodels::plane(tricks, "Model", res);
  b.wiring.comps.playerPlane = &playerPlane;
  b.wiring.world.playerPlane = &player;

  auto& smoke = player.createChild("Smoke");
  smoke.transform().setLocalPosition({0.0f, 0.0f, -1.6f});
  smoke.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  auto& puffs = smoke.add<engine::ParticleEffect>();
  puffs.loop = true;
  puffs.rate = 40.0f;
  puffs.lifetime = 0.6f;
  puffs.speed = 3.0f;
  puffs.spread = 25.0f;
  puffs.gravity = {0.0f, 0.0f, 0.0f};
  puffs.startSize = 0.45f;
  puffs.endSize = 0.05f;
  puffs.startColor = {1.0f, 1.0f, 1.0f, 0.8f};
  // buildSpeedLines made this effect along with the streaks; here it gets the smoke as well.
  b.wiring.comps.spdfx->smoke = &puffs;

  for (int k = 0; k < 8; ++k) {
    engine::Object& rival = planes.createChild("Rival" + std::to_string(k));
    auto& p = rival.add<Plane>();
    fillPlane(p, s, &globe, k + 1);
    racemodels::plane(rival, "Model", res);
    b.wiring.comps.enemies.push_back(&p);
    b.wiring.world.planes.push_back(&rival);
  }
  // The player goes in last, at index 8 after the eight rivals; `enemies` holds the rivals alone.
  b.wiring.world.planes.push_back(&player);

  const glm::vec3 near = s.getVec3("race.camera.flightNear", {0.0f, 8.0f, -20.0f});
  const glm::vec3 far = s.getVec3("race.camera.flightFar", {0.0f, 9.0f, -23.0f});
  // The camera starts at the far position. The look-at point one unit ahead is just a level start:
  // the angles set below replace that direction.
  engine::Camera& camera = kit::camera(b.scene, "FlightCamera", far, far + glm::vec3(0.0f, 0.0f, 1.0f),
                                       s.getFloat("race.camera.flightFov", 50.0f), false);
  engine::Object& cam = camera.object();
  cam.transform().setLocalEulerAngles(s.getVec3("race.camera.flightAngles", {28.0f, 0.0f, 0.0f}));
  cam.add<engine::Animator>(motions::flightCamera(near, far));
  b.wiring.comps.gameCam = &cam;
  b.wiring.comps.gameLight = &kit::sun(b.scene, "FlightLight", {50.0f, -35.0f, 0.0f}, false);

  // The rivals' names ride above their planes; where planes fly close together, the nearest one's shows.
  engine::Object& names = kit::canvas(b.scene, "RivalNames", -1, {1620.0f, 2880.0f});
  std::vector<RivalTags::Tag> tags;
  for (int k = 0; k < 8; ++k) {
    // Anchored to the canvas's bottom-left corner with the pivot at the middle of the tag's lower
    // edge, so a tag stands on the point it is placed at.
    auto& tag =
        kit::rect(names, "Name" + std::to_string(k), {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.0f}}, {0, 0}, {230, 56});
    auto& visual = kit::image(tag.object(), "Tag", kit::anchors::stretch, {0, 0}, {0, 0}, {1, 1, 1, 0.7f}, 28);
    visual.raycastTarget = false;
    b.wiring.comps.enemyNames.push_back(&kit::label(visual.object(), "Text", kit::anchors::stretch, {0, 0}, {-16, -4},
                                                    "", {.size = 36, .bold = true, .minSize = 24}));
    auto& follow = tag.object().add<ScreenFollower>();
    // Index k matches rival k only because the loop above filled `enemies` in the same order,
    // starting from an empty list.
    follow.target = &b.wiring.comps.enemies[static_cast<size_t>(k)]->object();
    follow.camera = &camera;
    follow.worldOffset = {0.0f, 1.1f, 0.0f};
    follow.visual = &visual.object();
    tags.push_back(
        {tag.object().rectTransform(), &visual.object(), &visual, b.wiring.comps.enemyNames.back(), follow.target});
  }
  // Added after the followers: it sees where they have put the tags this frame.
  auto& layout = names.add<RivalTags>();
  // The panels gathered next are found by the names buildRaceCanvas gives them, so a rename there
  // must be made here too. The captions are listed pill by pill, as their holder is 580 high and
  // also spans the gaps of 125 between them.
  layout.tags = std::move(tags);
  const GameManager::GameComponents& hud = b.wiring.comps;
  // The race's panels over the flight: the banner, the standings, the clock, the jokers and what they
  // do, the gear, the question and the time-out's notice.
  for (const char* piece :
       {"CountryBanner", "Standings", "Timer", "Jokers", "JokerCaptions/Lines/Caption0", "JokerCaptions/Lines/Caption1",
        "JokerCaptions/Lines/Caption2", "Pause", "Question", "TimeUp/Notice"})
    layout.covers.push_back(hud.canvas->find(piece)->rectTransform());
  layout.camera = &camera;
  layout.fadeSeconds = s.getFloat("race.nameTags.fadeSeconds", 0.2f);
  layout.margin = s.getFloat("race.nameTags.margin", 6.0f);
}

}  // namespace atlas
