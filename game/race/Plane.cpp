/*
 * Places rival planes on an orbit around the origin and glides them along it when the standings
 * change. On creation a rival looks up the player's plane by tag, takes a random sideways offset
 * from it and moves to its starting angle. Later moves turn it around the x axis only, which keeps
 * that offset.
 */
#include "game/race/Plane.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"

namespace atlas {

bool Plane::isPlayer() const { return object().tag() == "PlayerPlane"; }

void Plane::created() {
  if (!isPlayer()) {
    if (engine::Object* p = engine().findWithTag("PlayerPlane")) player = p->get<Plane>();
  }
  const float side = engine().random().range(0, 2) == 1 ? 1.0f : -1.0f;
  data.xPos = side * engine().random().range(data.xLimits.x, data.xLimits.y);
  if (!isPlayer() && player) {
    // Must come before StartPosition(), which reads this x and adds the origin's to it.
    object().transform().setPosition({player->object().transform().position().x + data.xPos, 0.0f, 0.0f});
    StartPosition();
  }
}

void Plane::StartPosition() {
  if (!player || !data.origin) return;
  const float a = data.planeSpacing * static_cast<float>(std::abs(player->data.placement - data.placement));
  auto& t = object().transform();
  t.setEulerAngles({a, 0.0f, 0.0f});
  const glm::vec3 o = data.origin->transform().position();
  const float rad = glm::radians(a);
  t.setPosition({o.x + t.position().x, o.y + data.distance * std::cos(rad), o.z + data.distance * std::sin(rad)});
}

float Plane::CalculatePosition() const {
  if (!player) return 0.0f;
  return data.planeSpacing * static_cast<float>(player->data.placement - data.placement);
}

void Plane::GoToTarget() { startRoutine(Move(CalculatePosition())); }

float Plane::ReRange(float angle) {
  while (angle < -180.0f || angle > 180.0f) angle += angle < 0.0f ? 360.0f : -360.0f;
  return angle;
}

engine::Routine Plane::Move(float target) {
  constexpr float kHalf = 1.5f;
  // Without this, a plane at -10 degrees that reads as 350 would go almost all the way round to
  // reach 0.
  const float b = ReRange(object().transform().eulerAngles().x);
  // The top speed, reached halfway. For a 30 degree turn it is 20 degrees per second: 15 degrees
  // are covered while speeding up and 15 while slowing down.
  const float peak = (target - b) / kHalf;
  float speed = 0.0f;
  float clock = 0.0f;
  auto turn = [&] {
    const glm::vec3 centre = data.origin ? data.origin->transform().position() : glm::vec3(0.0f);
    object().transform().rotateAround(centre, {1.0f, 0.0f, 0.0f}, speed * engine().time().deltaTime());
  };
  while (clock < kHalf) {
    const float dt = engine().time().deltaTime();
    clock += dt;
    speed += peak / kHalf * dt;
    turn();
    co_await engine::nextFrame();
  }
  clock = 0.0f;
  while (clock < kHalf) {
    const float dt = engine().time().deltaTime();
    clock += dt;
    speed -= peak / kHalf * dt;
    turn();
    co_await engine::nextFrame();
  }
}

void Plane::SwapPlacement(Plane& swapWith) { std::swap(data.placement, swapWith.data.placement); }

void Plane::remap(const engine::CloneContext& ctx) {
  player = ctx.map(player);
  data.origin = ctx.map(data.origin);
}

}  // namespace atlas
