#pragma once
#include <glm/glm.hpp>
#include <initializer_list>

#include "engine/render/Mesh.h"
#include "game/art/SheetCells.h"

// Building blocks of the game's models. Every model is built in its own space with y up, its base on
// y = 0 unless it flies, its front facing -z (towards a camera that looks along +z) and, for planes,
// its nose pointing +z.
namespace atlas::art {

// Moves, turns (Euler degrees, applied like an object's rotation) and scales a part.
glm::mat4 at(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f), glm::vec3 scale = glm::vec3(1.0f));

// A solid of revolution about the y axis: `profile` lists (radius, height) points; the surface faces
// to the right of the way the profile runs, so a profile that climbs outside and comes back down
// inside makes a cup. With `capped`, an end with a radius above zero is closed with a flat cap; leave
// the caps off where the end is hidden (in the ground, inside another part).
engine::Mesh lathe(std::initializer_list<glm::vec2> profile, int segments, glm::vec4 color, bool capped = true);

// A convex outline in the x-y plane (counter-clockwise seen from -z) pushed out along z by `depth`,
// centred on z = 0 and closed at both ends: roofs, leaves, the strokes of numbers.
engine::Mesh prism(std::initializer_list<glm::vec2> outline, float depth, glm::vec4 color);

// Gives a part the texture coordinates of `rect` by projecting its corners on two axes (0 = x, 1 = y,
// 2 = z) across its own bounds, and turns its colour white so that the texture shows unchanged.
void paint(engine::Mesh& part, UvRect rect, int uAxis, int vAxis);

}  // namespace atlas::art
