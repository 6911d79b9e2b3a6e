#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}

namespace atlas {

// One plane in flight: the player's (tagged "PlayerPlane") or a rival. A rival flies on an orbit around
// the globe at an angle set by how far it is ahead of (positive) or behind (negative) the player in the
// standings; a change of the standings glides it to its new angle.
class Plane : public engine::ComponentT<Plane> {
 public:
  struct PlaneData {
    int placement = 9;                 // 1 (leading) to 9; the scene sets the starting placements
    float xPos = 0.0f;                 // sideways offset from the player's plane, drawn at creation
    glm::vec2 xLimits{0.0f};           // range of the offset's size
    float planeSpacing = 0.0f;         // degrees of orbit per placement of difference
    float distance = 0.0f;             // radius of the orbit around origin
    engine::Object* origin = nullptr;  // the centre of the orbit (the globe)
  };

  Plane* player = nullptr;  // set on rivals at creation; unset on the player's own plane
  PlaneData data;

  // Puts the plane on its orbit at the angle of its current placement.
  void StartPosition();
  // The target angle: planeSpacing x (player's placement - own placement), in degrees.
  float CalculatePosition() const;
  int GetPlacement() const { return data.placement; }
  void GoToTarget();
  // Glides along the orbit to `target` degrees: speeding up evenly for 1.5 seconds, slowing down evenly
  // for 1.5 seconds.
  engine::Routine Move(float target);
  // An angle brought into [-180, 180].
  static float ReRange(float angle);
  void SwapPlacement(Plane& swapWith);
  void SwapPlacement(int swapTo) { data.placement = swapTo; }

  bool isPlayer() const;
  void remap(const engine::CloneContext& ctx) override;

 protected:
  void created() override;
};

}  // namespace atlas
