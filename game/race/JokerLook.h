#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace atlas {

// How a joker button looks with none of its kind left: greyed, its icon faded and a padlock in place of
// its count, so it reads as spent at a glance. A spent joker still takes taps (the race answers them
// with its "none left" sound).
class JokerLook : public engine::ComponentT<JokerLook> {
 public:
  engine::Image* ring = nullptr;    // the button's rim: the jokers' colour, grey when spent
  engine::Image* icon = nullptr;    // faded when spent
  engine::Image* badge = nullptr;   // the count's disc: the jokers' colour, grey when spent
  engine::Object* count = nullptr;  // the count label, hidden when spent
  engine::Object* lock = nullptr;   // the padlock, shown when spent
  glm::vec4 color{1.0f};            // the jokers' colour
  glm::vec4 spentColor{0.5f};       // the grey of a spent joker

  // Shows the button as spent (none left) or as usable.
  void setSpent(bool spent);
  bool spent() const { return spent_; }

  void remap(const engine::CloneContext& ctx) override;

 private:
  bool spent_ = false;
};

}  // namespace atlas
