#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace atlas {

// Runs the scene's callbacks when the pointer is pressed on its object (or a child without a handler of
// its own) and when that press is released, wherever the pointer then is: how the menu's pointer events
// (a press on the globe, on the statistics list) reach the controller's operations.
class PointerRelay : public engine::ComponentT<PointerRelay>, public engine::PointerHandler {
 public:
  std::function<void()> onDown;
  std::function<void()> onUp;

  void onPointerDown(const engine::PointerData&) override {
    if (onDown && isActiveAndEnabled()) onDown();
  }
  void onPointerUp(const engine::PointerData&) override {
    if (onUp) onUp();
  }
};

}  // namespace atlas
