#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class Object;
class Resources;
}  // namespace engine

// The race scene's models, placed on objects: each function makes a child of `parent` that draws one
// model from the game's art library, with materials of its own where the race changes them per object.
namespace atlas::racemodels {

// A flying plane: the child "Model" draws the body (sub-mesh 1 painted from the livery sheet, with a
// material of its own) and spins its propeller.
engine::Object& plane(engine::Object& parent, const std::string& name, engine::Resources& resources);
// A building (variant 0..2), a tree (0..2) or a cloud (0..1), standing out of its parent's +z axis, the
// way the turning world carries them.
engine::Object& building(engine::Object& parent, const std::string& name, int variant);
engine::Object& tree(engine::Object& parent, const std::string& name, int variant);
engine::Object& cloud(engine::Object& parent, const std::string& name, int variant);
// The same trees and buildings standing on their parent's ground (y up), for the still scenery around
// the airport and the podium.
engine::Object& groundTree(engine::Object& parent, const std::string& name, int variant);
engine::Object& groundBuilding(engine::Object& parent, const std::string& name, int variant);
// The fields and the hills of the horizon around the airport and the podium (art::landscape), on y = 0.
engine::Object& landscape(engine::Object& parent, const std::string& name);
// A round paved square for the podium, `radius` across half.
engine::Object& plaza(engine::Object& parent, const std::string& name, float radius);
// The long turning cylinder of land under the planes (axis along x, radius `radius`).
engine::Object& ground(engine::Object& parent, const std::string& name, float radius, float length);
// The runway with its markings and a small tower, along +z from the origin.
engine::Object& runway(engine::Object& parent, const std::string& name);
// A pole with the flag quad textured from the 9 x 9 flag sheet; the flag's material is returned too.
engine::Object& flagPole(engine::Object& parent, const std::string& name, engine::Resources& resources,
                         engine::Material*& flagMaterial);
// The three podium steps and the fourth spot.
engine::Object& podium(engine::Object& parent, const std::string& name);
// Where the figure of slot `slot` (0 = first place to 3 = fourth) stands on the podium.
glm::vec3 podiumSpot(int slot);
// The trophy cup for first (place 1) or second place.
engine::Object& trophy(engine::Object& parent, const std::string& name, int place);
// A flat disc of soft golden light facing -z (towards the cameras), `radius` across half.
engine::Object& glowDisc(engine::Object& parent, const std::string& name, float radius);
// Character `index` (0..5): its figure; `body` is its renderer, whose last material (its own) draws the
// clothes from the outfit sheet.
engine::Object& figure(engine::Object& parent, const std::string& name, int index, engine::Resources& resources,
                       engine::MeshRenderer*& body);

}  // namespace atlas::racemodels
