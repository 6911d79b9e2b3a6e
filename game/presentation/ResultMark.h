#pragma once
#include "engine/core/Component.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace atlas {

// Right and wrong are never told by colour alone: this shows `tick` while `image` (its own object's
// image unless set) is the game's green and `cross` while it is the game's red, and neither otherwise
// or while that image is hidden. A mark may sit on a `disc` of its own (beside an answer's text, in a
// colour that stands out from the box); the disc shows with it.
class ResultMark : public engine::ComponentT<ResultMark> {
 public:
  engine::Image* image = nullptr;
  engine::Object* tick = nullptr;
  engine::Object* cross = nullptr;
  engine::Object* disc = nullptr;  // optional

  void remap(const engine::CloneContext& ctx) override;

 protected:
  void created() override;
  void lateUpdate() override;
};

}  // namespace atlas
