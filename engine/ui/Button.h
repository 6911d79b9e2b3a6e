#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

// A tap target. Its target graphic (usually the image on the same object) shows a pressed and a
// disabled look; a tap runs onClick while the button is interactable. A button that is not interactable
// still takes the touch, so nothing behind it is tapped.
class Button : public ComponentT<Button>, public PointerHandler {
 public:
  bool interactable = true;
  std::function<void()> onClick;
  Graphic* targetGraphic = nullptr;

  bool pressed() const { return pressed_; }

  void onPointerDown(const PointerData&) override;
  void onPointerUp(const PointerData&) override;
  void onPointerClick(const PointerData&) override;
  void remap(const CloneContext& ctx) override;

 protected:
  void created() override;

 private:
  bool pressed_ = false;
};

}  // namespace engine
