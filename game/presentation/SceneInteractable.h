#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace atlas {

// Lets a scene element (a button's tap, say) play an animation elsewhere in the scene: doInteract fires
// `trigger` on `toPlay`.
class SceneInteractable : public engine::ComponentT<SceneInteractable> {
 public:
  engine::Animator* toPlay = nullptr;  // designer setting
  std::string trigger;                 // designer setting: an animation trigger of toPlay

  void doInteract();

  void remap(const engine::CloneContext& ctx) override;
};

}  // namespace atlas
