/*
 * Places scenery on a circle, turns it and puts it back at its start angle on a timer. Init makes
 * the first placement, starts the timer routine and lets update turn the item. Each placement goes
 * through ResetPos, which picks the x offset by rotateType. Items share lastX, so the order in
 * which they are placed affects the spacing.
 */
#include "game/presentation/RotateAround.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Settings.h"

namespace atlas {

using engine::Log;

float RotateAround::lastX = 0.0f;

namespace {

constexpr float kDegToRad = 0.017453292f;

// The position of a name in `names` becomes the enum value, so the list must follow the enum's
// order from 0. An empty name keeps the fallback silently; an unknown one is logged as well.
template <class E, size_t N>
E byName(const engine::Settings& settings, const std::string& key, const char* const (&names)[N], E fallback) {
  const std::string name = settings.getString(key);
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<E>(i);
  if (!name.empty()) Log::error("The setting '{}' has the unknown value '{}'", key, name);
  return fallback;
}

}  // namespace

void RotateAround::Init(int offset) {
  if (wait <= 0.0f) Log::error("'{}' has a re-placement time of {}: it is put back every frame", object().path(), wait);
  const float kept = startRot;
  // At 20 degrees per second, offset 5 places the item 20 · 0.1 · 5 = 10 degrees further on. The
  // timer below is shortened to match, by 0.5 seconds.
  startRot = startRot + rotateSpeed * 0.1f * static_cast<float>(offset);
  ResetPos();
  startRoutine(Reset(static_cast<float>(offset) * 0.1f));
  go = true;
  // Only the first placement is shifted; later ones start from the configured angle again.
  startRot = kept;
}

glm::vec3 RotateAround::originPosition() const { return origin ? origin->transform().position() : glm::vec3(0.0f); }

template <class Draw, class Fits>
float RotateAround::drawUntil(Draw draw, Fits fits) {
  float x = draw();
  // The first draw counts towards the limit, hence i starts at 1. The limit matters because the
  // range may hold no fitting value, and the loop would then never end.
  for (int i = 1; i < kMaxDraws && !fits(x); ++i) x = draw();
  if (!fits(x) && !warnedNoRoom_) {
    warnedNoRoom_ = true;
    Log::warning("'{}' found no x offset that keeps its spacing from {} in {} draws; it took the last one ({})",
                 object().path(), lastX, kMaxDraws, x);
  }
  return x;
}

float RotateAround::drawFreeRange() {
  engine::Random& random = engine().random();
  auto draw = [&] { return random.range(xLimits.x, xLimits.y); };
  // In this mode clouds ignore the spacing and leave lastX alone, so they do not disturb the items
  // on the ground.
  if (type == ClutterType::Cloud) return draw();
  const float x = drawUntil(draw, [&](float v) {
    const float d = std::fabs(v - lastX);
    // With lastX at 0.5, a building fits from -1.5 to -0.5 or from 1.5 to 2.5: near its neighbour
    // but not on it. Other items need only stay 2 away.
    return type == ClutterType::Building ? d >= 1.0f && d <= 2.0f : d >= 2.0f;
  });
  lastX = x;
  return x;
}

float RotateAround::drawExclusiveRange() {
  engine::Random& random = engine().random();
  // The upper side is taken 51 times in 100.
  auto draw = [&] {
    // Each side is drawn by itself, so the band needs no test: limits -10 to 10 with exclusion -3
    // to 3 give 3 to 10 or -10 to -3.
    return random.range(0, 100) < 51 ? random.range(xExclusion.y, xLimits.y) : random.range(xLimits.x, xExclusion.x);
  };
  const float x = drawUntil(draw, [&](float v) { return std::fabs(v - lastX) >= 2.0f; });
  lastX = x;
  return x;
}

void RotateAround::ResetPos() {
  engine::Transform& t = object().transform();
  // Start angle 0 gives theta 90 degrees, which puts the item level with the centre at +z; -90
  // gives 180 degrees, straight above it.
  const float theta = (90.0f - startRot) * kDegToRad;
  float r = distance;
  if (type == ClutterType::Cloud) r = distance + engine().random().range(-3.0f, 3.0f);
  float x = 0.0f;
  switch (rotateType) {
    case RotateType::FreeRange:
      x = drawFreeRange();
      break;
    case RotateType::ExclusiveRange:
      x = drawExclusiveRange();
      break;
    case RotateType::Static:
      x = t.position().x;
      break;
  }
  t.setEulerAngles({startRot, 0.0f, 0.0f});
  const glm::vec3 o = originPosition();
  // A cloud's jitter lifts or lowers it only: the depth always follows the plain radius.
  t.setPosition({o.x + x, o.y - std::cos(theta) * r, o.z + std::sin(theta) * distance});
}

engine::Routine RotateAround::Reset(float first) {
  float time = wait - first;
  for (;;) {
    while (time <= 0.0f) {
      ResetPos();
      // The timer restarts at the full wait and drops any overshoot, so a long frame causes one
      // placement, not several.
      time = wait;
      if (wait <= 0.0f) break;  // a broken setting must not hold the frame
    }
    // acc scales this timer and the turning alike, so the arc between placements stays about
    // rotateSpeed · wait: 20 degrees per second for 4 seconds is 80 degrees at any positive acc.
    time -= engine().time().deltaTime() * acc;
    co_await engine::nextFrame();
  }
}

void RotateAround::update() {
  if (!go) return;
  object().transform().rotateAround(originPosition(), {1.0f, 0.0f, 0.0f},
                                    rotateSpeed * acc * engine().time().deltaTime());
}

void RotateAround::applySettings(const engine::Settings& settings, std::string_view table) {
  const std::string prefix = std::string(table) + ".";
  // Each current value serves as the default, so a table may list just the values it changes.
  rotateSpeed = settings.getFloat(prefix + "rotateSpeed", rotateSpeed);
  acc = settings.getFloat(prefix + "acc", acc);
  startRot = settings.getFloat(prefix + "startRot", startRot);
  wait = settings.getFloat(prefix + "wait", wait);
  distance = settings.getFloat(prefix + "distance", distance);
  xLimits = settings.getVec2(prefix + "xLimits", xLimits);
  xExclusion = settings.getVec2(prefix + "xExclusion", xExclusion);
  static const char* const kTypes[] = {"Building", "Nature", "Cloud"};
  static const char* const kRotateTypes[] = {"FreeRange", "ExclusiveRange", "Static"};
  type = byName(settings, prefix + "type", kTypes, type);
  rotateType = byName(settings, prefix + "rotateType", kRotateTypes, rotateType);
}

void RotateAround::remap(const engine::CloneContext& ctx) { origin = ctx.map(origin); }

}  // namespace atlas
