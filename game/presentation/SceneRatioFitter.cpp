/*
 * Adjusts cameras, positions and rotations to the screen's shape by linear interpolation. The
 * order matters: GetScreenRatio feeds FindDiff, and SetObject uses both differences for each
 * entry.
 */
#include "game/presentation/SceneRatioFitter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace atlas {

void SceneRatioFitter::start() {
  GetScreenRatio();
  FindDiff();
  // SetObject divides by refDiff, so with equal references no object is touched.
  if (refDiff == 0.0f) {
    engine::Log::error("'{}' cannot fit the scene: its two reference ratios are both {}", object().path(),
                       referenceRatios.x);
    return;
  }
  for (const ObjectToFit& o : objects) SetObject(o);
}

void SceneRatioFitter::GetScreenRatio() {
  const glm::vec2 screen(engine().screenSize());
  realRatio = screen.x / screen.y;
}

void SceneRatioFitter::FindDiff() {
  refDiff = referenceRatios.y - referenceRatios.x;
  realDiff = realRatio - referenceRatios.x;
}

// With references 0.5625 and 0.75, a screen ratio of 0.65625 gives realDiff 0.09375 and refDiff
// 0.1875; values 60 and 40 then become (40 - 60) / 0.1875 * 0.09375 + 60 = 50.
void SceneRatioFitter::SetObject(const ObjectToFit& o) {
  // In this order: (second - first) / refDiff * realDiff + first.
  const auto along = [this](auto first, auto second) { return (second - first) / refDiff * realDiff + first; };
  if (o.type == ObjectToFit::Type::FoV) {
    // An entry without a camera is skipped silently.
    if (o.cam) o.cam->fieldOfView = along(o.values.x, o.values.y);
    return;
  }
  if (!o.transform || o.vectors.size() < 2) {
    engine::Log::error("'{}': an object to fit needs an object and two vectors", object().path());
    return;
  }
  const glm::vec3 v = along(o.vectors[0], o.vectors[1]);
  if (o.type == ObjectToFit::Type::Position)
    o.transform->transform().setPosition(v);
  else
    o.transform->transform().setEulerAngles(v);
}

void SceneRatioFitter::inspect(nlohmann::json& out) const {
  out = {{"referenceRatios", {referenceRatios.x, referenceRatios.y}},
         {"refDiff", refDiff},
         {"realDiff", realDiff},
         {"realRatio", realRatio},
         {"objects", objects.size()}};
}

}  // namespace atlas
