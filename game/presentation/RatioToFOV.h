#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Object;
class Settings;
}  // namespace engine

namespace atlas {

// Shifts the field of view and the position of the camera it sits on, once, when it starts, by a share
// of (targetFov - baseFov) and (targetPos - basePos): none at the base ratio (width / height), all of it
// at the target ratio. The share is held between those two, and the field of view between kMinFov and
// kMaxFov, so a screen far beyond either ratio (a landscape window, say) never gets a needle-thin, an
// inside-out or a fish-eye view.
class RatioToFOV : public engine::ComponentT<RatioToFOV> {
 public:
  // Scene settings; baseRatio and targetRatio must differ.
  float baseRatio = 0.5625f, targetRatio = 0.75f;
  glm::vec3 basePos{0.0f}, targetPos{0.0f};
  float baseFov = 60.0f, targetFov = 60.0f;

  static constexpr float kMinFov = 10.0f;
  static constexpr float kMaxFov = 120.0f;

  // The share of the shift for a screen of this ratio, 0 to 1.
  float blend(float ratio) const;

  // Puts one on `camera` that keeps the view's width from the base ratio to the target ratio of the
  // [screen] settings (the field of view widens so the scene is no narrower on a taller screen).
  static RatioToFOV& keepWidth(engine::Object& camera, const engine::Settings& settings);

 protected:
  void start() override;
};

}  // namespace atlas
