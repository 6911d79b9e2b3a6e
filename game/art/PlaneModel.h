#pragma once
#include <glm/glm.hpp>
#include <memory>

namespace engine {
class Mesh;
}

namespace atlas::art {

// The friendly propeller plane that the player and the rivals fly: about 2.8 long and 3.1 across the
// wings, its nose along +z, its belly at y = -0.75 (the wheels), its centre on the origin.
struct PlaneModel {
  // Sub-mesh 0: fuselage, canopy and wheels in vertex colours. Sub-mesh 1: the painted parts (wings,
  // tail, stripe, cowling), textured from the livery sheet with coordinates in its top-left cell
  // (LiverySheet.h): the materials come from paintedMaterials(resources, livery::kPicture).
  std::shared_ptr<engine::Mesh> body;
  // Spinner and blades in vertex colours, centred on its own origin; it turns about its z axis.
  std::shared_ptr<engine::Mesh> propeller;
  // Where the propeller's object sits in the body's space.
  glm::vec3 propellerPosition{0.0f};
};

PlaneModel plane();

}  // namespace atlas::art
