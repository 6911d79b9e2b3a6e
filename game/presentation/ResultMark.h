#pragma once
#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace atlas {

// Right and wrong are never told by colour alone: this shows a tick (child "Tick") while its image is
// the game's green and a cross (child "Cross") while it is the game's red, and neither otherwise.
class ResultMark : public engine::ComponentT<ResultMark> {
 public:
  void remap(const engine::CloneContext& ctx) override;

 protected:
  void created() override;
  void lateUpdate() override;

 private:
  engine::Image* image_ = nullptr;
  engine::Object* tick_ = nullptr;
  engine::Object* cross_ = nullptr;
};

}  // namespace atlas
