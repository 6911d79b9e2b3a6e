#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
class Settings;
}  // namespace engine

namespace atlas {

// How a scenery item chooses its sideways (x) position at each placement.
enum class RotateType : int { FreeRange = 0, ExclusiveRange = 1, Static = 2 };
// What kind of scenery an item is; buildings and trees keep their own spacing from the item placed before.
enum class ClutterType : int { Building = 0, Nature = 1, Cloud = 2 };

// One item of the race's turning world (a building, a tree, a cloud): it rides on a circle about
// `origin` around the world x axis and, every `wait` seconds of factored time, is put back at its start
// angle at a fresh sideways position. Still until Init.
class RotateAround : public engine::ComponentT<RotateAround> {
 public:
  // The x offset chosen last by any item, for the whole run: the spacing rules measure from it.
  static float lastX;

  engine::Object* origin = nullptr;  // the centre of the circle
  float rotateSpeed = 0.0f;          // degrees per second about the world x axis
  float acc = 1.0f;                  // speed factor of the turning and of the re-placement timer
  float startRot = 0.0f;             // degrees: where the item is placed
  float wait = 1.0f;                 // factored seconds between re-placements; above 0
  float distance = 0.0f;             // radius of the circle
  glm::vec2 xLimits{0.0f};           // range of the x offset: x low end, y high end
  glm::vec2 xExclusion{0.0f};        // ExclusiveRange: the band from x to y that stays free
  ClutterType type = ClutterType::Building;
  RotateType rotateType = RotateType::FreeRange;

  // Draws of an x offset before a placement gives up on the spacing rule and takes the last draw.
  static constexpr int kMaxDraws = 1000;

  // Starts the item as if it had already been turning for 0.1 · offset seconds.
  void Init(int offset);
  // Puts the item at `startRot` with a fresh x offset (and, for a cloud, a fresh height).
  void ResetPos();

  // Takes the designer values of one kind of item from the settings table `table` ("scenery.building").
  void applySettings(const engine::Settings& settings, std::string_view table);

  void remap(const engine::CloneContext& ctx) override;

 protected:
  void update() override;

 private:
  engine::Routine Reset(float first);
  glm::vec3 originPosition() const;
  float drawFreeRange();
  float drawExclusiveRange();
  // Draws with `draw` until `fits` holds, at most kMaxDraws times; warns once per item when it gives up.
  template <class Draw, class Fits>
  float drawUntil(Draw draw, Fits fits);

  bool go = false;
  bool warnedNoRoom_ = false;
};

}  // namespace atlas
