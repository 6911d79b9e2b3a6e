/*
 * Adapts a camera to the screen's shape in one step at start. blend turns the screen ratio into a
 * share, and start adds that share of the differences in field of view and position to what the
 * camera has; keepWidth prepares the values.
 */
#include "game/presentation/RatioToFOV.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"

namespace atlas {

float RatioToFOV::blend(float ratio) const {
  if (baseRatio == targetRatio) return 0.0f;
  // From base 0.5625 to target 0.4286, a ratio of 0.5 gives 0.0625 / 0.1339, about 0.47. The order
  // of the two ratios does not matter, as both differences change sign together.
  return std::clamp((baseRatio - ratio) / (baseRatio - targetRatio), 0.0f, 1.0f);
}

RatioToFOV& RatioToFOV::keepWidth(engine::Object& camera, const engine::Settings& settings) {
  auto& fit = camera.add<RatioToFOV>();
  fit.baseRatio = settings.getFloat("screen.baseRatio", 0.5625f);
  fit.targetRatio = settings.getFloat("screen.targetRatio", 0.4286f);
  const auto* cam = camera.get<engine::Camera>();
  fit.baseFov = cam ? cam->fieldOfView : 60.0f;
  // The same width at the target ratio: tan(fov / 2) grows as the ratio shrinks.
  const float half = std::tan(glm::radians(fit.baseFov) * 0.5f) * fit.baseRatio / fit.targetRatio;
  fit.targetFov = glm::degrees(2.0f * std::atan(half));
  return fit;
}

void RatioToFOV::start() {
  auto* cam = object().get<engine::Camera>();
  if (!cam) {
    engine::Log::error("'{}' has no camera to fit", object().path());
    return;
  }
  if (baseRatio == targetRatio) {
    engine::Log::error("'{}' cannot fit its camera: the base and target ratios are both {}", object().path(),
                       baseRatio);
    return;
  }
  const glm::vec2 screen(engine().screenSize());
  const float t = blend(screen.x / screen.y);
  cam->fieldOfView = std::clamp(cam->fieldOfView + t * (targetFov - baseFov), kMinFov, kMaxFov);
  engine::Transform& tr = object().transform();
  tr.setPosition(tr.position() + t * (targetPos - basePos));
}

}  // namespace atlas
