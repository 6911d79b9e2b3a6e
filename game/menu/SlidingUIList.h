#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace atlas {

// A list the player drags along one axis: while the pointer holds it, the list follows the pointer (in
// canvas units, whatever the screen's size); after release it may coast on and slow down, and a border
// correction pulls a list pushed past its borders back until its near edge meets them.
class SlidingUIList : public engine::ComponentT<SlidingUIList>, public engine::PointerHandler {
 public:
  enum class SliderType : int { horizontal = 0, vertical = 1 };

  // The allowed edges of the list: the local positions of the four border rectangles, in the same parent
  // space as the list.
  struct Correction {
    bool autoCorrect = false;
    float correctionSpeed = 10.0f;      // share of the gap closed per second
    float correctionOvershoot = 20.0f;  // canvas units added to the gap, so the pull never fades to nothing
    engine::RectTransform* leftBorder = nullptr;
    engine::RectTransform* rightBorder = nullptr;
    engine::RectTransform* topBorder = nullptr;
    engine::RectTransform* bottomBorder = nullptr;
  };

  // Scene settings.
  SliderType type = SliderType::vertical;
  bool inverted = false;
  float speed = 1.0f;
  bool accelerating = true;
  float friction = 4.0f;   // per second
  float minSpeed = 20.0f;  // canvas units per second
  Correction correct;
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* objectToSlide = nullptr;

  // Runtime state.
  bool correcting = false;
  glm::vec2 lastMousePos{0.0f};
  glm::vec2 currentSpeed{0.0f};  // per frame while held, per second after release
  bool held = false;

  void Held();
  void LetGo();
  // One held frame: the list follows the pointer.
  void CheckMovement();

  void onPointerDown(const engine::PointerData&) override { Held(); }
  void onPointerUp(const engine::PointerData&) override { LetGo(); }

  std::string typeName() const override { return "SlidingUIList"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void update() override;

 private:
  void correction(float dt);
};

}  // namespace atlas
