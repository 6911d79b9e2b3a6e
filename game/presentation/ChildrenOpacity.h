#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace atlas {

// One opacity for a whole user-interface group, so an animation can fade a panel by one value: every
// frame, every image and then every text label on this object and its active descendants takes
// `opacity` as its alpha (red, green and blue stay as they are). Left out: this object's own widgets
// unless includeSelf, the widgets of the objects in `exclusions` (not their children), and the branch
// under a descendant with its own ChildrenOpacity, which looks after that branch itself.
class ChildrenOpacity : public engine::ComponentT<ChildrenOpacity> {
 public:
  float opacity = 1.0f;                     // designer setting, usually animated ("opacity")
  bool includeSelf = true;                  // designer setting
  std::vector<engine::Object*> exclusions;  // designer setting; may be empty

  bool setAnimatedValue(std::string_view property, float value) override;
  void remap(const engine::CloneContext& ctx) override;

 protected:
  void created() override;
  void update() override;

 private:
  void SetOpacity();
};

}  // namespace atlas
