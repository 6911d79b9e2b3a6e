#include "game/scenes/RaceModels.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/LiverySheet.h"
#include "game/art/Materials.h"
#include "game/art/Palette.h"
#include "game/art/PlaneModel.h"
#include "game/art/Shaping.h"

namespace atlas::racemodels {
namespace {

using namespace atlas::art;

engine::MeshRenderer& draw(engine::Object& o, std::shared_ptr<engine::Mesh> mesh,
                           std::vector<std::shared_ptr<engine::Material>> materials) {
  auto& r = o.add<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.materials = std::move(materials);
  return r;
}

std::shared_ptr<engine::Mesh> shared(engine::Mesh m) { return std::make_shared<engine::Mesh>(std::move(m)); }

// Scenery stands out of the carrier's +z axis: the model (built with y up) is turned onto it.
engine::Object& standing(engine::Object& parent, const std::string& name) {
  engine::Object& holder = parent.createChild(name);
  engine::Object& model = holder.createChild("Model");
  model.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  return model;
}

}  // namespace

engine::Object& plane(engine::Object& parent, const std::string& name, engine::Resources& resources) {
  static const PlaneModel model = art::plane();
  engine::Object& o = parent.createChild(name);
  draw(o, model.body, paintedMaterials(resources, livery::kPicture));
  engine::Object& prop = o.createChild("Propeller");
  prop.transform().setLocalPosition(model.propellerPosition);
  draw(prop, model.propeller, {litMaterial()});
  return o;
}

engine::Object& building(engine::Object& parent, const std::string& name, int variant) {
  engine::Object& model = standing(parent, name);
  const glm::vec4 walls[] = {palette::kWallPeach, palette::kWallMint, palette::kWallSky};
  engine::MeshBuilder b;
  const float h = 1.2f + 0.6f * static_cast<float>(variant);
  b.add(engine::shapes::box({1.2f, h, 1.2f}), at({0, h / 2, 0}), walls[variant % 3]);
  b.add(engine::shapes::cone(0.95f, 0.8f, 4), at({0, h + 0.4f, 0}, {0, 45, 0}), palette::kRoofRed);
  draw(model, shared(b.build()), {litMaterial()});
  return *model.parent();
}

engine::Object& tree(engine::Object& parent, const std::string& name, int variant) {
  engine::Object& model = standing(parent, name);
  engine::MeshBuilder b;
  b.add(engine::shapes::cylinder(0.15f, 0.7f, 6), at({0, 0.35f, 0}), palette::kBark);
  if (variant == 0) {
    b.add(engine::shapes::cone(0.7f, 1.6f, 7), at({0, 1.4f, 0}), palette::kLeafDark);
  } else {
    b.add(engine::shapes::sphere(0.7f, 7, 5), at({0, 1.3f, 0}), palette::kLeaf);
  }
  draw(model, shared(b.build()), {litMaterial()});
  return *model.parent();
}

engine::Object& cloud(engine::Object& parent, const std::string& name, int variant) {
  engine::Object& model = standing(parent, name);
  engine::MeshBuilder b;
  b.add(engine::shapes::sphere(1.0f, 7, 5), at({0, 0, 0}), palette::kCloud);
  b.add(engine::shapes::sphere(0.75f, 7, 5), at({0.9f, -0.15f, 0.1f}), palette::kCloudShade);
  b.add(engine::shapes::sphere(0.7f, 7, 5), at({-0.85f, -0.2f, -0.1f}), palette::kCloud);
  if (variant == 1) b.add(engine::shapes::sphere(0.6f, 7, 5), at({0.2f, 0.55f, 0.2f}), palette::kCloud);
  draw(model, shared(b.build()), {litMaterial()});
  return *model.parent();
}

engine::Object& ground(engine::Object& parent, const std::string& name, float radius, float length) {
  engine::Object& o = parent.createChild(name);
  engine::MeshBuilder b;
  b.add(engine::shapes::cylinder(radius, length, 48), at({0, 0, 0}, {0, 0, 90}), palette::kGrass);
  b.add(engine::shapes::cylinder(radius + 0.02f, 4.0f, 48), at({0, 0, 0}, {0, 0, 90}), palette::kAsphalt);
  draw(o, shared(b.build()), {litMaterial()});
  return o;
}

engine::Object& runway(engine::Object& parent, const std::string& name) {
  engine::Object& o = parent.createChild(name);
  engine::MeshBuilder b;
  b.add(engine::shapes::box({60.0f, 0.2f, 140.0f}), at({0, -0.1f, 40.0f}), palette::kGrass);
  b.add(engine::shapes::box({6.0f, 0.22f, 120.0f}), at({0, -0.08f, 40.0f}), palette::kAsphalt);
  for (int i = 0; i < 20; ++i) b.add(engine::shapes::box({0.3f, 0.24f, 2.5f}), at({0, -0.06f, -15.0f + 6.0f * i}), palette::kWhite);
  b.add(engine::shapes::box({2.0f, 6.0f, 2.0f}), at({-9.0f, 3.0f, 8.0f}), palette::kWallSky);
  b.add(engine::shapes::box({3.2f, 1.4f, 3.2f}), at({-9.0f, 6.7f, 8.0f}), palette::kGlass);
  draw(o, shared(b.build()), {litMaterial()});
  return o;
}

engine::Object& flagPole(engine::Object& parent, const std::string& name, engine::Resources& resources,
                         engine::Material*& flagMaterial) {
  engine::Object& o = parent.createChild(name);
  engine::MeshBuilder pole;
  pole.add(engine::shapes::cylinder(0.08f, 5.0f, 8), at({0, 2.5f, 0}), palette::kPaleGrey);
  pole.add(engine::shapes::sphere(0.16f, 8, 6), at({0, 5.05f, 0}), palette::kGold);
  draw(o, shared(pole.build()), {litMaterial()});
  engine::Object& cloth = o.createChild("Flag");
  engine::Mesh quad = engine::shapes::box({0.02f, 1.5f, 2.0f});
  paint(quad, {{1.0f / 3.0f, 7.0f / 9.0f}, {4.0f / 9.0f, 8.0f / 9.0f}}, 2, 1);
  cloth.transform().setLocalPosition({0, 4.2f, 1.05f});
  auto mat = sheetMaterial(resources, "Textures/FlagSheet");
  flagMaterial = mat.get();
  draw(cloth, shared(std::move(quad)), {mat});
  return o;
}

engine::Object& podium(engine::Object& parent, const std::string& name) {
  engine::Object& o = parent.createChild(name);
  engine::MeshBuilder b;
  b.add(engine::shapes::box({2.2f, 1.5f, 2.2f}), at({0, 0.75f, 0}), palette::kGold);
  b.add(engine::shapes::box({2.2f, 1.0f, 2.2f}), at({-2.3f, 0.5f, 0}), palette::kSilver);
  b.add(engine::shapes::box({2.2f, 0.6f, 2.2f}), at({2.3f, 0.3f, 0}), palette::kBronze);
  b.add(engine::shapes::box({2.2f, 0.15f, 2.2f}), at({4.9f, 0.075f, 0}), palette::kPaleGrey);
  b.add(engine::shapes::box({30.0f, 0.1f, 20.0f}), at({0, -0.05f, 0}), palette::kGrass);
  draw(o, shared(b.build()), {litMaterial()});
  return o;
}

engine::Object& trophy(engine::Object& parent, const std::string& name, int place) {
  engine::Object& o = parent.createChild(name);
  const glm::vec4 c = place == 1 ? palette::kGold : palette::kSilver;
  engine::MeshBuilder b;
  b.add(engine::shapes::cylinder(0.5f, 0.2f, 12), at({0, 0.1f, 0}), c);
  b.add(engine::shapes::cylinder(0.12f, 0.6f, 8), at({0, 0.5f, 0}), c);
  b.add(engine::shapes::cone(0.6f, 0.8f, 12), at({0, 1.2f, 0}, {180, 0, 0}), c);
  draw(o, shared(b.build()), {litMaterial()});
  return o;
}

engine::Object& figure(engine::Object& parent, const std::string& name, int index, engine::Resources& resources,
                       engine::MeshRenderer*& body) {
  engine::Object& o = parent.createChild(name);
  const glm::vec4 hair[] = {palette::kCharcoal, palette::kOrange, palette::kBark,
                            palette::kYellow,   palette::kPaleGrey, palette::kWood};
  engine::MeshBuilder b;
  b.add(engine::shapes::sphere(0.35f, 10, 8), at({0, 1.65f, 0}), palette::kCream);
  b.add(engine::shapes::sphere(0.37f, 10, 8), at({0, 1.78f, 0.05f}, {0, 0, 0}, {1, 0.7f, 1}), hair[index % 6]);
  draw(o, shared(b.build()), {litMaterial()});
  engine::Object& clothes = o.createChild("Body");
  engine::Mesh torso = engine::shapes::cylinder(0.35f, 1.3f, 10);
  paint(torso, {{0.0f, 2.0f / 3.0f}, {1.0f / 3.0f, 1.0f}}, 0, 1);
  clothes.transform().setLocalPosition({0, 0.65f, 0});
  body = &draw(clothes, shared(std::move(torso)), {sheetMaterial(resources, "Textures/Outfits")});
  return o;
}

}  // namespace atlas::racemodels
