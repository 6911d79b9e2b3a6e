/*
 * Puts models of the art library into the scene: a call makes a child of the given parent, hangs a
 * renderer with mesh and materials on it through draw, and returns the object for the caller to
 * place. Models carried by the turning world go through standing, which keeps their tilt on an
 * inner child, while still scenery goes through upright. Buildings, trees, clouds, the plane and
 * the landscape keep their meshes in function-local statics, filled on first use and shared from
 * then on. The rest ask the art library for a mesh at each call.
 */
#include "game/scenes/RaceModels.h"

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/Airport.h"
#include "game/art/Buildings.h"
#include "game/art/Clouds.h"
#include "game/art/Figures.h"
#include "game/art/Landscape.h"
#include "game/art/LiverySheet.h"
#include "game/art/Materials.h"
#include "game/art/OutfitSheet.h"
#include "game/art/PlaneModel.h"
#include "game/art/Podium.h"
#include "game/art/Trees.h"
#include "game/art/Trophy.h"
#include "game/art/WorldCylinder.h"

namespace atlas::racemodels {
namespace {

// Returns the renderer because flagPole and figure still need it after the object is set up; the
// other callers drop it.
engine::MeshRenderer& draw(engine::Object& o, std::shared_ptr<engine::Mesh> mesh,
                           std::vector<std::shared_ptr<engine::Material>> materials) {
  auto& r = o.add<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.materials = std::move(materials);
  return r;
}

// The turning world carries its items with their local +z pointing away from its axis; the models are
// built standing on y, so each hangs on the carrier turned a quarter about x.
engine::Object& standing(engine::Object& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh) {
  // The carrier is what the caller gets, so setting its rotation leaves the model's own quarter
  // turn below it intact.
  engine::Object& carrier = parent.createChild(name);
  engine::Object& model = carrier.createChild("Model");
  // A turn of 90 degrees about x takes the model's up axis (0, 1, 0) to (0, 0, 1), the carrier's
  // outward axis.
  model.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  draw(model, std::move(mesh), {art::litMaterial()});
  return carrier;
}

// Meshes are made once and shared by every object that shows them.
template <class Make>
const std::shared_ptr<engine::Mesh>& once(std::shared_ptr<engine::Mesh>& slot, Make make) {
  // The slot must outlive the call, since a reference to it is returned; the callers pass statics.
  // The maker runs only while the slot is empty.
  if (!slot) slot = make();
  return slot;
}

// The remainder picks the mesh, so larger numbers wrap: 4 gives the tower, 5 the dome. A negative
// remainder lands in the default, so -1 is a dome too. The turning world and the airport ground
// share these three slots.
const std::shared_ptr<engine::Mesh>& buildingMesh(int variant) {
  static std::shared_ptr<engine::Mesh> kinds[3];
  switch (variant % 3) {
    case 0:
      return once(kinds[0], art::houses);
    case 1:
      return once(kinds[1], art::tower);
    default:
      return once(kinds[2], art::dome);
  }
}

// Wraps the variant as buildingMesh does: 3 is a pine again, while 2 and negative remainders give
// the palm.
const std::shared_ptr<engine::Mesh>& treeMesh(int variant) {
  static std::shared_ptr<engine::Mesh> kinds[3];
  switch (variant % 3) {
    case 0:
      return once(kinds[0], art::pineTree);
    case 1:
      return once(kinds[1], art::roundTree);
    default:
      return once(kinds[2], art::palmTree);
  }
}

// Without an inner child the mesh sits on the returned object itself, so a yaw set by the caller
// turns the model about its own upright axis.
engine::Object& upright(engine::Object& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh) {
  engine::Object& o = parent.createChild(name);
  draw(o, std::move(mesh), {art::litMaterial()});
  return o;
}

}  // namespace

engine::Object& plane(engine::Object& parent, const std::string& name, engine::Resources& resources) {
  // The meshes and the propeller's mounting point are made with the first plane; the painted
  // materials below are asked for anew for each plane.
  static const art::PlaneModel model = art::plane();
  engine::Object& o = parent.createChild(name);
  draw(o, model.body, art::paintedMaterials(resources, art::livery::kPicture));
  // The propeller is an object of its own, placed at its mounting point, so it can turn without
  // the body and still follow it.
  engine::Object& prop = o.createChild("Propeller");
  prop.transform().setLocalPosition(model.propellerPosition);
  draw(prop, model.propeller, {art::litMaterial()});
  return o;
}

engine::Object& building(engine::Object& parent, const std::string& name, int variant) {
  return standing(parent, name, buildingMesh(variant));
}

engine::Object& tree(engine::Object& parent, const std::string& name, int variant) {
  return standing(parent, name, treeMesh(variant));
}

engine::Object& groundTree(engine::Object& parent, const std::string& name, int variant) {
  return upright(parent, name, treeMesh(variant));
}

engine::Object& groundBuilding(engine::Object& parent, const std::string& name, int variant) {
  return upright(parent, name, buildingMesh(variant));
}

engine::Object& landscape(engine::Object& parent, const std::string& name) {
  static std::shared_ptr<engine::Mesh> mesh;
  // The land takes no size, so a single kept mesh serves every call; plaza below depends on its
  // radius and is not kept.
  return upright(parent, name, once(mesh, [] { return art::landscape(); }));
}

engine::Object& plaza(engine::Object& parent, const std::string& name, float radius) {
  return upright(parent, name, art::plaza(radius));
}

engine::Object& cloud(engine::Object& parent, const std::string& name, int variant) {
  static std::shared_ptr<engine::Mesh> kinds[2];
  // Even variants are puffy and odd ones long, negative ones included. Only the chosen branch
  // runs, so one child is made and the other mesh is not built for nothing.
  return variant % 2 == 0 ? standing(parent, name, once(kinds[0], art::puffyCloud))
                          : standing(parent, name, once(kinds[1], art::longCloud));
}

engine::Object& ground(engine::Object& parent, const std::string& name, float radius, float length) {
  engine::Object& o = parent.createChild(name);
  // Radius and length come from the caller, so the mesh is made per call; other fields of the
  // shape keep their defaults.
  art::WorldShape shape;
  shape.radius = radius;
  shape.length = length;
  draw(o, art::world(shape), {art::litMaterial()});
  return o;
}

engine::Object& runway(engine::Object& parent, const std::string& name) {
  engine::Object& o = parent.createChild(name);
  // Strip and tower are separate children with fixed offsets, so moving the returned object moves
  // both together.
  engine::Object& strip = o.createChild("Strip");
  strip.transform().setLocalPosition({0.0f, 0.0f, 25.0f});
  draw(strip, art::runway(70.0f), {art::litMaterial()});
  engine::Object& tower = o.createChild("Tower");
  tower.transform().setLocalPosition({-9.0f, 0.0f, 14.0f});
  draw(tower, art::controlTower(), {art::litMaterial()});
  return o;
}

engine::Object& flagPole(engine::Object& parent, const std::string& name, engine::Resources& resources,
                         engine::Material*& flagMaterial) {
  engine::Object& o = parent.createChild(name);
  auto& r = draw(o, art::flagPole(), art::paintedMaterials(resources, art::flags::kPicture));
  // Index 1 is the second material, counted from 0. The caller gets a plain pointer without
  // ownership, so it must not be used after the material is gone.
  flagMaterial = r.material(1);
  return o;
}

engine::Object& podium(engine::Object& parent, const std::string& name) {
  engine::Object& o = parent.createChild(name);
  draw(o, art::podium(), {art::litMaterial()});
  return o;
}

glm::vec3 podiumSpot(int slot) { return art::podiumSpot(slot); }

engine::Object& trophy(engine::Object& parent, const std::string& name, int place) {
  engine::Object& o = parent.createChild(name);
  // Place 1 is gold; any other number gives silver, not just 2.
  draw(o, art::trophy(place == 1 ? art::Metal::Gold : art::Metal::Silver), {art::litMaterial()});
  return o;
}

engine::Object& glowDisc(engine::Object& parent, const std::string& name, float radius) {
  engine::Object& o = parent.createChild(name);
  // The disc is made lying flat around y, and the recolouring below measures distance in x and z
  // in that same frame. With a radius of 1.2, vertices less than 0.6 from the axis get the lighter
  // colour.
  engine::Mesh disc = engine::shapes::cylinder(radius, 0.02f, 32, {1.0f, 0.93f, 0.62f, 1.0f});
  // Brighter at the heart: the centre's colour, then the rim's.
  for (auto& v : disc.vertices)
    if (glm::length(glm::vec2(v.position.x, v.position.z)) < radius * 0.5f) v.color = {1.0f, 0.98f, 0.85f, 1.0f};
  // Stands the disc up so that its flat faces look along z. The turn is on the returned object
  // itself, so a caller who sets a rotation there replaces it; turn a parent instead.
  o.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  draw(o, std::make_shared<engine::Mesh>(std::move(disc)), {std::make_shared<engine::Material>("Unlit")});
  return o;
}

engine::Object& figure(engine::Object& parent, const std::string& name, int index, engine::Resources& resources,
                       engine::MeshRenderer*& body) {
  engine::Object& o = parent.createChild(name);
  // The out parameter is overwritten in every call and points at the component on the new object,
  // so it is valid only as long as that renderer exists.
  body = &draw(o, art::figure(index), art::paintedMaterials(resources, art::outfit::kPicture));
  return o;
}

}  // namespace atlas::racemodels
