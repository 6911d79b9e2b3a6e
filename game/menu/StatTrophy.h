#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace atlas {

class ScreenPlacement;

// Keeps a trophy model under this object's point of the screen, every frame: the trophy that SetTrophy
// makes from a template, or one a presentation hands it (the menu's trophy after a race).
class StatTrophy : public engine::ComponentT<StatTrophy> {
 public:
  std::vector<engine::Object*> trophies;  // scene setting: templates for places 1, 2 and 3
  glm::vec3 trophyScale{1.0f};            // scene setting: the local scale of a made trophy
  std::string parentTag;                  // scene setting: where made trophies go

  // Makes a copy of the trophy for `place` (1 to 3; nothing for any other) and keeps it here.
  void SetTrophy(int place);
  // Keeps `placement`'s object under this point from now on (null: none).
  void follow(ScreenPlacement* placement);
  ScreenPlacement* trophy() const { return trophyAlive_.expired() ? nullptr : trophy_; }

  void remap(const engine::CloneContext& ctx) override;

 protected:
  void lateUpdate() override;

 private:
  ScreenPlacement* trophy_ = nullptr;
  std::weak_ptr<void> trophyAlive_;
};

}  // namespace atlas
