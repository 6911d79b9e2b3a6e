#include "engine/render/RenderScale.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/io/Settings.h"

namespace engine {
namespace {

// A group of frames this much over the target's frame time lowers the share.
constexpr double kTooSlow = 1.05;
// The share goes up a step only when a frame of the larger picture would still take at most this much
// of the target's frame time, reckoning that all of the frame grows with the picture's area.
constexpr double kRoomAfterStep = 0.9;
// Groups in a row with that much room before the share goes up.
constexpr int kRoomyWindowsToGrow = 3;

float toStep(float share) { return std::round(share / RenderScale::kStep) * RenderScale::kStep; }

}  // namespace

RenderScale::Config RenderScale::Config::fromSettings(const Settings& settings) {
  Config c;
  // The settings' ranges keep each number sensible; the smallest share is never above the largest.
  c.scale = settings.getFloat("render.scale", c.scale);
  c.automatic = settings.getBool("render.autoScale", c.automatic);
  c.minimum = std::min(settings.getFloat("render.minScale", c.minimum), c.scale);
  c.targetFps = settings.getFloat("render.targetFps", c.targetFps);
  return c;
}

RenderScale::RenderScale() : RenderScale(Config{}) {}

RenderScale::RenderScale(Config config) : config_(config), current_(config.scale) {}

glm::ivec2 RenderScale::sceneSize(glm::ivec2 screen) const {
  if (current_ >= 1.0f) return glm::max(screen, glm::ivec2(1));
  return glm::max(glm::ivec2(glm::round(glm::vec2(screen) * current_)), glm::ivec2(1));
}

void RenderScale::frameDrawn(double seconds) {
  if (!config_.automatic) return;
  sum_ += seconds;
  if (++frames_ < kWindow) return;
  const double mean = sum_ / frames_;
  sum_ = 0.0;
  frames_ = 0;
  if (settling_) {
    settling_ = false;
    return;
  }
  const double budget = 1.0 / config_.targetFps;
  const float before = current_;
  if (mean > budget * kTooSlow) {
    roomyWindows_ = 0;
    // The frame's time shrinks about with the picture's area: aim straight at the target, a step at least.
    const float aim = current_ * static_cast<float>(std::sqrt(budget / mean));
    current_ = std::max(config_.minimum, std::min(toStep(aim), toStep(current_) - kStep));
  } else {
    const float larger = std::min(config_.scale, toStep(current_) + kStep);
    const double grown = mean * (larger / current_) * (larger / current_);
    roomyWindows_ = larger > current_ && grown <= budget * kRoomAfterStep ? roomyWindows_ + 1 : 0;
    if (roomyWindows_ >= kRoomyWindowsToGrow) {
      current_ = larger;
      roomyWindows_ = 0;
    }
  }
  current_ = std::clamp(current_, std::min(config_.minimum, config_.scale), config_.scale);
  settling_ = current_ != before;
}

}  // namespace engine
