/*
 * Resizes the object's own rectangle by a single factor, taken from its width and height ratios to
 * a target image, so its proportions hold up to rounding.
 */
#include "game/questions/ImageFitter.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/CloneContext.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace atlas {

void ImageFitter::Fit() {
  engine::RectTransform* own = object().rectTransform();
  engine::RectTransform* target = scaleTo ? scaleTo->object().rectTransform() : nullptr;
  if (!own || !target) {
    engine::Log::error("'{}' cannot fit a picture: it needs its own rectangle and an image to fit to", object().path());
    return;
  }
  const glm::vec2 size = own->size();
  const glm::vec2 to = target->size();
  const float rw = size.x / to.x, rh = size.y / to.y;
  // A 400 x 200 picture and a 100 x 100 target give the ratios 4 and 2. Shrinking divides by 4,
  // for 100 x 50 inside the target; covering divides by 2, for 200 x 100 over it.
  const float ratio = shrink ? std::max(rw, rh) : std::min(rw, rh);
  const float k = 1.0f / ratio;
  // std::nearbyint rounds halves to the even neighbour in the default rounding mode.
  own->setSize({std::nearbyint(size.x * k), std::nearbyint(size.y * k)});
}

// Passes the reference through the clone's map, so that a copied fitter can follow the copied
// image.
void ImageFitter::remap(const engine::CloneContext& ctx) { scaleTo = ctx.map(scaleTo); }

void ImageFitter::inspect(nlohmann::json& out) const {
  out = {{"scaleTo", scaleTo ? nlohmann::json(scaleTo->object().path()) : nlohmann::json()}, {"shrink", shrink}};
}

}  // namespace atlas
