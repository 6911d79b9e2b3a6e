#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "game/presentation/ObjectToFit.h"

namespace atlas {

// Fits a scene tuned for two reference aspect ratios (width / height) to the real screen when its
// object starts: each object takes the value on the straight line through its two reference values at
// the screen's ratio. Screens beyond the references extrapolate along the same line. A later change of
// the screen's size is not followed.
class SceneRatioFitter : public engine::ComponentT<SceneRatioFitter> {
 public:
  std::vector<ObjectToFit> objects;           // scene setting
  glm::vec2 referenceRatios{0.5625f, 0.75f};  // scene setting: the first (x) and second (y); they must differ
  float refDiff = 0.0f;                       // second reference ratio - first
  float realDiff = 0.0f;                      // screen ratio - first reference ratio
  float realRatio = 0.0f;                     // the screen's ratio

  void GetScreenRatio();
  void FindDiff();
  // Fits one object by the ratios found last.
  void SetObject(const ObjectToFit& o);

  std::string typeName() const override { return "SceneRatioFitter"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void start() override;
};

}  // namespace atlas
