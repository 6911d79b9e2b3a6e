#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace atlas {

// One scale for a user-interface group: every user-interface element (RectTransform) on this object and
// its active descendants gets the uniform local scale `scale` when the component is created and in any
// frame in which the value has changed. Nested elements are each scaled, so an element d levels below
// ends up at scale^(d+1) with includeSelf (scale^d without). Left out: this object unless includeSelf,
// and the objects in `exclusions` (not their children).
class ChildrenScale : public engine::ComponentT<ChildrenScale> {
 public:
  float scale = 1.0f;                       // designer setting, usually animated ("scale")
  bool includeSelf = true;                  // designer setting
  std::vector<engine::Object*> exclusions;  // designer setting; may be empty

  bool setAnimatedValue(std::string_view property, float value) override;
  void remap(const engine::CloneContext& ctx) override;

 protected:
  void created() override;
  void update() override;

 private:
  void SetScale();
  float lastScale = 1.0f;
};

}  // namespace atlas
