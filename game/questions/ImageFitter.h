#pragma once
#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace atlas {

// Scales its own rectangle, keeping its proportions, to fit inside (shrink) or to cover (not shrink)
// the rectangle of another image; the new size is rounded to whole units, halves to even.
class ImageFitter : public engine::ComponentT<ImageFitter> {
 public:
  engine::Image* scaleTo = nullptr;  // scene setting
  bool shrink = true;                // scene setting

  void Fit();

  std::string typeName() const override { return "ImageFitter"; }
  void inspect(nlohmann::json& out) const override;
  void remap(const engine::CloneContext& ctx) override;
};

}  // namespace atlas
