/*
 * Sets up the art models as exhibits in one scene and points a single camera at one of them at a
 * time. load registers the scene and loads it, which runs build; build creates a root object for
 * the models of each exhibit and then measures them. show hides every root, activates the chosen
 * one and places the camera from the measured sphere or from a fixed pose. It needs load to have
 * run first and an index below the number of exhibits.
 */
#include "Turntable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "game/art/Airport.h"
#include "game/art/Buildings.h"
#include "game/art/Clouds.h"
#include "game/art/Figures.h"
#include "game/art/LiverySheet.h"
#include "game/art/Materials.h"
#include "game/art/OutfitSheet.h"
#include "game/art/PlaneModel.h"
#include "game/art/Podium.h"
#include "game/art/Trees.h"
#include "game/art/Trophy.h"
#include "game/art/WorldCylinder.h"
#include "game/presentation/OutlineRenderer.h"

namespace artpreview {
namespace {

namespace art = atlas::art;
using MeshPtr = std::shared_ptr<engine::Mesh>;
using Materials = std::vector<std::shared_ptr<engine::Material>>;

constexpr glm::vec4 kSky{0.53f, 0.81f, 0.98f, 1.0f};
constexpr glm::vec4 kOutline{0.09f, 0.10f, 0.14f, 1.0f};

// Position and angles are relative to `parent`, so whatever turns an exhibit's root carries its
// parts along.
engine::Object& place(engine::Object& parent, const std::string& name, MeshPtr mesh, Materials materials,
                      glm::vec3 position = glm::vec3(0.0f), glm::vec3 euler = glm::vec3(0.0f)) {
  engine::Object& o = parent.createChild(name);
  o.transform().setLocalPosition(position);
  o.transform().setLocalEulerAngles(euler);
  auto& r = o.add<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.materials = std::move(materials);
  return o;
}

Materials plain() { return {art::litMaterial()}; }

Materials painted(engine::Engine& e, const char* picture, int cell) {
  Materials m = art::paintedMaterials(e.resources(), picture);
  // Index 1 is the material that shows the sheet, so the list has to hold at least two. Its
  // texture offset selects the cell of the wanted design.
  m[1]->setMainTextureOffset(art::sheet::cellOffset(cell));
  return m;
}

// A plane in livery c, its propeller on a child of its own, as the race puts it together.
engine::Object& planeAt(engine::Engine& e, engine::Object& parent, int c, glm::vec3 position, glm::vec3 euler) {
  const art::PlaneModel model = art::plane();
  engine::Object& body =
      place(parent, "Plane" + std::to_string(c), model.body, painted(e, art::livery::kPicture, c), position, euler);
  // The propeller hangs on the body and so follows its pose. The angle grows by 25 degrees a
  // livery, so livery 2 has it at 50 and the propellers in a group don't all stand alike.
  place(body, "Propeller", model.propeller, plain(), model.propellerPosition, {0, 0, 25.0f * static_cast<float>(c)});
  return body;
}

// The bounds of every mesh under `root`, in root's space (root at the origin, unturned).
void frame(Exhibit& x) {
  std::vector<engine::MeshRenderer*> renderers;
  x.root->collect(renderers, true);
  // The bounds start inside out, so the first vertex replaces both.
  glm::vec3 lo(1e9f), hi(-1e9f);
  // Working in the root's space keeps the result independent of where the root stands or how it is
  // turned.
  const glm::mat4 toRoot = x.root->transform().worldToLocal();
  for (const engine::MeshRenderer* r : renderers) {
    const glm::mat4 m = toRoot * r->object().transform().localToWorld();
    for (const engine::Vertex& v : r->mesh->vertices) {
      const glm::vec3 p(m * glm::vec4(v.position, 1.0f));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  x.centre = (lo + hi) * 0.5f;
  // Half the diagonal gives a sphere around the whole box: a box of 2 x 2 x 2 has a diagonal of
  // 3.46 and a radius of 1.73. The lower limit of 0.5 keeps the camera from going very close to a
  // tiny model.
  x.radius = std::max(glm::length(hi - lo) * 0.5f, 0.5f);
}

}  // namespace

void Turntable::load(engine::Engine& e) {
  // The pass is added only if the pipeline has none yet, so a second load doesn't draw the
  // outlines twice.
  if (!e.pipeline().findFeature<atlas::OutlineRenderer>()) {
    auto feature = std::make_unique<atlas::OutlineRenderer>();
    feature->passSettings = atlas::OutlineRenderer::PassSettings::fromSettings(e.settings());
    feature->passSettings.outlineColor = kOutline;
    e.pipeline().addFeature(std::move(feature));
  }
  e.scenes().add("Turntable", 0, [this, &e](engine::Scene& s) { build(e, s); });
  e.scenes().loadNow("Turntable");
}

void Turntable::build(engine::Engine& e, engine::Scene& s) {
  // The entries point at objects of the scene they were built in, so a rebuild has to start from
  // an empty list.
  exhibits_.clear();
  camera_ = &s.create("Camera").add<engine::Camera>();
  camera_->backgroundColor = kSky;
  camera_->fieldOfView = 35.0f;
  auto& sun = s.create("Sun").add<engine::Light>();
  sun.object().transform().setEulerAngles({50, -35, 0});
  sun.intensity = 0.75f;
  sun.ambient = glm::vec3(0.4f, 0.42f, 0.48f);

  // It returns the object and not the list entry, because a later push_back may move the entries
  // in memory while the object stays put.
  auto exhibit = [&](const std::string& name) -> engine::Object& {
    engine::Object& root = s.create(name);
    exhibits_.push_back({name, &root});
    return root;
  };
  auto single = [&](const std::string& name, MeshPtr mesh, Materials materials) {
    place(exhibit(name), name, std::move(mesh), std::move(materials));
  };

  planeAt(e, exhibit("plane"), 0, {0, 0, 0}, {0, 0, 0});
  {
    engine::Object& root = exhibit("liveries");
    // The planes stand three to a row, centred on x: design 4 has column 1 and row 1, so it goes
    // to x = 0, z = 3.4.
    for (int c = 0; c < art::sheet::kDesigns; ++c)
      planeAt(e, root, c, {3.6f * static_cast<float>(c % 3 - 1), 0, 3.4f * static_cast<float>(c / 3)}, {0, 0, 0});
  }
  single("houses", art::houses(), plain());
  single("tower", art::tower(), plain());
  single("dome", art::dome(), plain());
  single("pine", art::pineTree(), plain());
  single("round-tree", art::roundTree(), plain());
  single("palm", art::palmTree(), plain());
  single("puffy-cloud", art::puffyCloud(), plain());
  single("long-cloud", art::longCloud(), plain());
  single("runway", art::runway(), plain());
  single("control-tower", art::controlTower(), plain());
  {
    // Country 10 must show the flag in column 1, row 1 of the sheet.
    Materials m = art::paintedMaterials(e.resources(), art::flags::kPicture);
    m[1]->setMainTextureOffset(art::flags::cellOffset(10));
    place(exhibit("flag"), "Flag", art::flagPole(), std::move(m));
  }
  {
    engine::Object& root = exhibit("podium");
    place(root, "Podium", art::podium(), plain());
    // The outfits come out as 1, 3, 5 and 1 again, so neighbours in this order differ while the
    // first and the last figure match.
    for (int j = 0; j < 4; ++j)
      place(root, "Figure" + std::to_string(j), art::figure(j), painted(e, art::outfit::kPicture, (j * 2 + 1) % 6),
            art::podiumSpot(j));
  }
  {
    engine::Object& root = exhibit("figures");
    // Subtracting 2.5 centres the six figures, from x = -2.25 to 2.25, so the row turns about its
    // middle.
    for (int i = 0; i < 6; ++i)
      place(root, std::string(art::kCharacterKeys[i]), art::figure(i), painted(e, art::outfit::kPicture, i),
            {0.9f * (static_cast<float>(i) - 2.5f), 0, 0});
  }
  {
    engine::Object& root = exhibit("trophies");
    place(root, "Gold", art::trophy(art::Metal::Gold), plain(), {-0.55f, 0, 0});
    place(root, "Silver", art::trophy(art::Metal::Silver), plain(), {0.55f, 0, 0});
  }
  {
    // A stretch of the race: the world's top with scenery riding on it and a plane above the road.
    engine::Object& root = exhibit("world");
    const art::WorldShape shape;
    // Lowering the world by its radius puts its top at y = 0, the height that the other positions
    // here are measured from.
    place(root, "World", art::world(shape), plain(), {0, -shape.radius, 0});
    const MeshPtr items[] = {art::houses(),    art::pineTree(), art::tower(),
                             art::roundTree(), art::dome(),     art::palmTree()};
    // Each item sits on the world's surface and leans by the same angle, so it stands upright on
    // the curve. Sides alternate and the distance from the road cycles through three values: item
    // 4 has angle -4 and x = -(2.4 + 1) = -3.4.
    for (int i = 0; i < 12; ++i) {
      const float angle = -14.0f + 2.5f * static_cast<float>(i);  // degrees along the world's turn
      const float x = (i % 2 ? 1.0f : -1.0f) * (2.4f + static_cast<float>(i % 3));
      const float a = glm::radians(angle);
      place(root, "Item" + std::to_string(i), items[i % 6], plain(),
            {x, shape.radius * std::cos(a) - shape.radius, shape.radius * std::sin(a)}, {angle, 0, 0});
    }
    place(root, "Cloud", art::puffyCloud(), plain(), {-5, 5, 6});
    planeAt(e, root, 3, {0, 2.2f, -2}, {-4, 0, 0});
    // This second exhibit shares its root with "world": the same models, seen from the fixed
    // camera pose instead of turning.
    Exhibit race{"race", &root};
    race.fixedView = true;
    race.eye = {0, 6.5f, -15};
    race.eyeEuler = {16, 0, 0};
    exhibits_.push_back(race);
  }
  // Measuring comes last, when all the parts are in place.
  for (Exhibit& x : exhibits_) frame(x);
}

void Turntable::show(size_t i, float degrees, float pitch) {
  // Everything is hidden before the chosen root is activated. Doing both in one pass would go
  // wrong for "world" and "race", where one entry could switch off the root that the other needs.
  for (const Exhibit& other : exhibits_) other.root->setActive(false);
  const Exhibit& x = exhibits_[i];
  x.root->setActive(true);
  if (x.fixedView) {
    // The root may still be turned from its showing as "world", so the turn is undone.
    x.root->transform().setEulerAngles({0, 0, 0});
    camera_->object().transform().setPosition(x.eye);
    camera_->object().transform().setEulerAngles(x.eyeEuler);
    camera_->farClipPlane = 80.0f;
    return;
  }
  x.root->transform().setEulerAngles({0, degrees, 0});
  // Far enough back that the framing sphere just fits the narrower side of the view.
  const float halfHeight = glm::radians(camera_->fieldOfView * 0.5f);
  // The field of view is vertical, so the horizontal half angle follows from the aspect: at 17.5
  // degrees and an aspect of 0.5 it is about 9 degrees, and the width then decides the distance.
  const float halfWidth = std::atan(std::tan(halfHeight) * camera_->aspect());
  // The sine gives the distance at which the view's edges touch the sphere, and 0.9 brings the
  // camera a tenth closer. A radius of 1 in a square view gives 3.33 * 0.9, about 3.
  const float distance = x.radius / std::sin(std::min(halfHeight, halfWidth)) * 0.9f;
  const float p = glm::radians(pitch);
  // This has to follow the turn above, because a centre off the root's axis moves with it.
  const glm::vec3 centre = x.root->transform().localToWorld() * glm::vec4(x.centre, 1.0f);
  // The offset goes up and back by the pitch, and the camera tilts down by the same angle, so it
  // looks straight at the centre.
  camera_->object().transform().setPosition(centre + glm::vec3(0, std::sin(p), -std::cos(p)) * distance);
  camera_->object().transform().setEulerAngles({pitch, 0, 0});
  // The far plane grows with the distance, so large exhibits aren't cut off. Both branches set it
  // because they share the camera.
  camera_->farClipPlane = distance * 4.0f;
}

}  // namespace artpreview
