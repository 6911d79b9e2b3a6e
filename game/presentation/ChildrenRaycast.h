#pragma once
#include "engine/core/Component.h"

namespace atlas {

// Whether a whole user-interface group takes touches, by one value an animation can switch: every
// image and text label on this object and its active descendants gets `raycastTarget` as its touch
// flag when the component is created and in any frame in which the value has changed (this object's
// own widgets only with includeSelf).
class ChildrenRaycast : public engine::ComponentT<ChildrenRaycast> {
 public:
  bool raycastTarget = true;  // designer setting, usually animated ("raycastTarget": 0 or 1)
  bool includeSelf = true;    // designer setting

  // Sets the touch flag of every member to raycastTarget.
  void SetTargetState();

  bool setAnimatedValue(std::string_view property, float value) override;

 protected:
  void created() override;
  void update() override;

 private:
  bool lastState = true;
};

}  // namespace atlas
