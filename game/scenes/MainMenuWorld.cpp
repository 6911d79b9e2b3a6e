// The menu's world: a camera fitted to the screen's shape, the sun, a sky of two blues, and the globe,
// pinned under its place on the screen, with clouds around it, a plane flying round it, and the glow
// and the trophies of the presentation after a race.
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "game/art/Clouds.h"
#include "game/art/Globe.h"
#include "game/art/Materials.h"
#include "game/art/Palette.h"
#include "game/menu/MainMenuManager.h"
#include "game/presentation/RatioToFOV.h"
#include "game/presentation/ScreenPlacement.h"
#include "game/scenes/MainMenuMotions.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/Motions.h"
#include "game/scenes/RaceModels.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/WorldKit.h"

namespace atlas {
namespace {

engine::MeshRenderer& draw(engine::Object& o, std::shared_ptr<engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> material) {
  auto& r = o.add<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.materials = {std::move(material)};
  return r;
}

// A wide quad far behind everything, deep blue at the top fading to a pale blue at the bottom.
std::shared_ptr<engine::Mesh> skyQuad(glm::vec2 half) {
  engine::Mesh m;
  const glm::vec4 top{0.38f, 0.68f, 0.97f, 1.0f}, bottom{0.78f, 0.91f, 1.0f, 1.0f};
  const glm::vec3 n(0.0f, 0.0f, -1.0f);
  m.vertices = {{{-half.x, -half.y, 0.0f}, n, bottom, {0, 0}},
                {{half.x, -half.y, 0.0f}, n, bottom, {1, 0}},
                {{half.x, half.y, 0.0f}, n, top, {1, 1}},
                {{-half.x, half.y, 0.0f}, n, top, {0, 1}}};
  m.indices = {0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3};
  return std::make_shared<engine::Mesh>(std::move(m));
}

void addCloud(engine::Object& parent, const std::string& name, glm::vec3 at, float scale, bool puffy, float period) {
  engine::Object& holder = parent.createChild(name);
  holder.add<engine::Animator>(menumotions::drift(at, {0.35f, 0.08f, 0.0f}, period));
  holder.transform().setLocalPosition(at);
  engine::Object& cloud = holder.createChild("Model");
  cloud.transform().setLocalScale(glm::vec3(scale));
  draw(cloud, puffy ? art::puffyCloud() : art::longCloud(), art::litMaterial());
}

// A plane on a tilted circle round the globe, nose along its way.
void addOrbit(engine::Object& pin, engine::Resources& res, float radius) {
  engine::Object& orbit = pin.createChild("Orbit");
  orbit.transform().setLocalEulerAngles({18.0f, 0.0f, -14.0f});
  engine::Object& ring = orbit.createChild("Ring");
  ring.add<engine::Animator>(menumotions::turning({0.0f, 1.0f, 0.0f}, 14.0f));
  engine::Object& plane = racemodels::plane(ring, "Plane", res);
  plane.transform().setLocalPosition({0.0f, 0.0f, -radius});
  plane.transform().setLocalEulerAngles({0.0f, -90.0f, -12.0f});
  plane.transform().setLocalScale(glm::vec3(0.16f));
  if (engine::Object* prop = plane.find("Propeller"))
    prop->add<engine::Animator>(menumotions::turning({0.0f, 0.0f, 1.0f}, 0.15f));
}

// The glow behind a presented trophy, in front of the globe: a golden disc, turning rays and sparkles.
void addTrophyGlow(engine::Object& pin, MenuBuild& b) {
  engine::Object& holder = pin.createChild("TrophyBg");
  holder.transform().setLocalPosition({0.0f, 0.0f, -1.6f});
  engine::Object& glow = holder.createChild("Glow");
  racemodels::glowDisc(glow, "Disc", 1.45f);
  engine::Object& raysHolder = glow.createChild("TrophyAnim");
  raysHolder.transform().setLocalPosition({0.0f, 0.0f, 0.05f});
  auto& rays = raysHolder.createChild("Rays").add<engine::MeshRenderer>();
  rays.mesh = art::sunburst(2.3f, 16);
  rays.materials = {std::make_shared<engine::Material>("Unlit")};
  b.w.trophy.trophyAnim = &raysHolder.add<engine::Animator>(menumotions::rays("Rays", 12.0f));
  auto& sparkles = glow.createChild("Sparkles").add<engine::ParticleEffect>();
  sparkles.loop = true;
  sparkles.playOnStart = true;
  sparkles.rate = 24.0f;
  sparkles.burst = 20;
  sparkles.lifetime = 1.4f;
  sparkles.speed = 1.6f;
  sparkles.spread = 180.0f;
  sparkles.gravity = {0.0f, -0.4f, 0.0f};
  sparkles.startSize = 0.16f;
  sparkles.endSize = 0.0f;
  sparkles.startColor = {1.0f, 0.92f, 0.45f, 1.0f};
  sparkles.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  b.w.trophy.trophyBg = &holder.add<engine::Animator>(motions::pop("Glow", "In", "Out"));
}

// The cups for first and second place: each pinned under the trophy anchor, in front of the glow,
// popping in and out and turning slowly while shown.
void addTrophies(MenuBuild& b, float depth) {
  for (int place = 1; place <= 2; ++place) {
    engine::Object& root = b.scene.create("Trophy" + std::to_string(place));
    auto& pin = root.add<ScreenPlacement>();
    pin.manualDepth = true;
    pin.depth = depth;
    engine::Object& cup = root.createChild("Cup");
    cup.transform().setLocalScale(glm::vec3(1.35f));
    engine::Object& turn = cup.createChild("Turn");
    turn.add<engine::Animator>(menumotions::drift({0.0f, 0.0f, 0.0f}, {0.0f, 0.06f, 0.0f}, 2.4f));
    engine::Object& model = racemodels::trophy(turn, "Model", place);
    model.transform().setLocalPosition({0.0f, -0.6f, 0.0f});
    model.transform().setLocalEulerAngles({8.0f, 0.0f, 0.0f});
    b.w.trophy.trophies.push_back(&root.add<engine::Animator>(motions::pop("Cup", "In", "Out")));
    root.setActive(false);
  }
}

}  // namespace

void buildMenuWorld(MenuBuild& b) {
  const engine::Settings& s = b.engine.settings();
  engine::Resources& res = b.engine.resources();

  // The camera looks down +z from the origin; on screens taller than 9:16 its view widens so the globe
  // keeps its width on the screen.
  engine::Camera& camera =
      kit::camera(b.scene, "MenuCamera", {0, 0, 0}, {0, 0, 1}, s.getFloat("menu.globe.fov", 30.0f), true);
  camera.object().setTag("MainCamera");
  RatioToFOV::keepWidth(camera.object(), s);
  kit::sun(b.scene, "Sun", {35.0f, -30.0f, 0.0f}, true);

  engine::Object& sky = b.scene.create("Sky");
  sky.transform().setLocalPosition({0.0f, 0.0f, 90.0f});
  draw(sky, skyQuad({200.0f, 34.0f}), std::make_shared<engine::Material>("Unlit")).backdrop = true;

  // The globe's holder is pinned under the globe's place on the screen; the globe turns inside it about
  // its tilted axis, with its north pole on that axis.
  const float depth = s.getFloat("menu.globe.depth", 12.0f);
  const float radius = s.getFloat("menu.globe.radius", 1.37f);
  engine::Object& pinned = b.scene.create("GlobePin");
  auto& pin = pinned.add<ScreenPlacement>();
  pin.manualDepth = true;
  pin.depth = depth;
  pinned.transform().setPosition({0.0f, 0.0f, depth});
  b.globePin = &pin;
  engine::Object& globe = pinned.createChild("Globe");
  const glm::vec3 axis = glm::normalize(glm::vec3(-0.2f, 1.0f, 0.2f));
  globe.transform().setLocalRotation(glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), axis));
  draw(globe, art::globe(radius), art::sheetMaterial(res, "Textures/WorldMap"));
  b.w.scene.globe = &globe;

  addCloud(pinned, "CloudLeft", {-radius * 1.25f, radius * 0.55f, 1.2f}, 0.32f, true, 9.0f);
  addCloud(pinned, "CloudRight", {radius * 1.2f, -radius * 0.35f, 0.9f}, 0.28f, false, 11.0f);
  addCloud(pinned, "CloudBack", {radius * 0.7f, radius * 0.95f, 2.2f}, 0.3f, true, 13.0f);
  addOrbit(pinned, res, radius + 0.38f);
  addTrophyGlow(pinned, b);
  addTrophies(b, depth - 4.0f);
}

}  // namespace atlas
