#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Resources;
}  // namespace engine

namespace atlas::art {

// The lit material of vertex-coloured meshes: every scenery item, and sub-mesh 0 of the others.
std::shared_ptr<engine::Material> litMaterial();

// A lit material that draws the picture at `picture` (a path under the asset root without extension)
// over the vertex colours. A missing picture is logged and draws plain white.
std::shared_ptr<engine::Material> sheetMaterial(engine::Resources& resources, std::string_view picture);

// The two materials of a model with a painted sub-mesh: a lit one for sub-mesh 0 and a sheet material
// for sub-mesh 1. Fresh each call, because each copy of the model shows its own cell of the sheet.
std::vector<std::shared_ptr<engine::Material>> paintedMaterials(engine::Resources& resources, std::string_view picture);

}  // namespace atlas::art
