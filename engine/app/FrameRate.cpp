/*
 * Adds up the time a calm scene has gone without input or a scene change, and answers the calm
 * rate once that sum reaches the configured wait.
 */
#include "engine/app/FrameRate.h"

#include <algorithm>

#include "engine/io/Settings.h"

namespace engine {

FrameRate::FrameRate(const Config& config) : config_(config) { config_.calm = std::min(config_.calm, config_.full); }

FrameRate::Config FrameRate::fromSettings(const Settings& settings, double full) {
  Config c;
  c.full = full;
  c.calm = settings.getFloat("render.calmFps", static_cast<float>(c.calm));
  c.calmAfterSeconds = settings.getFloat("render.calmAfterSeconds", static_cast<float>(c.calmAfterSeconds));
  return c;
}

double FrameRate::next(double seconds, bool input, bool calmScene, bool sceneChanged) {
  if (input || sceneChanged || !calmScene)
    quietSeconds_ = 0.0;
  else
    quietSeconds_ += seconds;
  // Testing calmScene again matters when the wait is 0, which a sum of 0 already reaches.
  calm_ = calmScene && quietSeconds_ >= config_.calmAfterSeconds;
  return calm_ ? config_.calm : config_.full;
}

}  // namespace engine
