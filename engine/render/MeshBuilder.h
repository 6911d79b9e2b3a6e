#pragma once
#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// Simple shapes centred on the origin (the y axis up), in one colour, with smooth normals where the
// surface is round; flatten() the result (or build with MeshBuilder) for the faceted look.
namespace shapes {
Mesh box(glm::vec3 size, glm::vec4 color = glm::vec4(1.0f));
// `segments` around the y axis, `rings` from pole to pole.
Mesh sphere(float radius, int segments, int rings, glm::vec4 color = glm::vec4(1.0f));
Mesh cylinder(float radius, float height, int segments, glm::vec4 color = glm::vec4(1.0f));
// The tip at +height/2, the base at -height/2.
Mesh cone(float radius, float height, int segments, glm::vec4 color = glm::vec4(1.0f));
// Lying in the x-z plane, facing up.
Mesh plane(glm::vec2 size, glm::vec4 color = glm::vec4(1.0f));
}  // namespace shapes

// Puts several shapes, each moved, turned and scaled by its own matrix and optionally recoloured, into
// one mesh: how the game builds a plane, a tree or a figure in code. nextSubMesh() starts a sub-mesh
// for a second material (a windowed cockpit, a textured flag).
class MeshBuilder {
 public:
  MeshBuilder& add(const Mesh& part, const glm::mat4& transform = glm::mat4(1.0f));
  MeshBuilder& add(const Mesh& part, const glm::mat4& transform, glm::vec4 color);
  MeshBuilder& nextSubMesh();
  // The combined mesh; flat gives every face its own normal.
  Mesh build(bool flat = true) const;

 private:
  Mesh mesh_;
  uint32_t subMeshStart_ = 0;
  std::vector<Mesh::SubMesh> closed_;
};

}  // namespace engine
