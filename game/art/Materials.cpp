/*
 * Makes new materials on every call, so changing one model's material leaves the others alone.
 */
#include "game/art/Materials.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"

namespace atlas::art {

std::shared_ptr<engine::Material> litMaterial() { return std::make_shared<engine::Material>("Lit"); }

std::shared_ptr<engine::Material> sheetMaterial(engine::Resources& resources, std::string_view picture) {
  auto m = litMaterial();
  engine::Picture* p = resources.picture(picture);
  if (!p) engine::Log::warning("art: no picture \"{}\" under the assets; the painted parts stay white", picture);
  // A null picture is still passed on after the warning, so the caller gets a material either way.
  m->setMainTexture(p);
  return m;
}

std::vector<std::shared_ptr<engine::Material>> paintedMaterials(engine::Resources& resources,
                                                                std::string_view picture) {
  // The order must match the sub-meshes: vertex colours first, sheet second.
  return {litMaterial(), sheetMaterial(resources, picture)};
}

}  // namespace atlas::art
