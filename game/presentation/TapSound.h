#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Button;
}

namespace atlas {

class SoundCaller;

// The short tap sound of a button: a press on the button of its own object, while that button takes
// taps, plays the tap through the object's sound caller when the tap lands. What the tap then does (a
// panel that closes, an answer that locks the button) does not cut the sound off.
class TapSound : public engine::ComponentT<TapSound>, public engine::PointerHandler {
 public:
  void onPointerDown(const engine::PointerData&) override;
  void onPointerClick(const engine::PointerData&) override;
  void remap(const engine::CloneContext& ctx) override;

 protected:
  void created() override;

 private:
  engine::Button* button_ = nullptr;
  SoundCaller* caller_ = nullptr;
  bool armed_ = false;  // the press found the button taking taps
};

}  // namespace atlas
