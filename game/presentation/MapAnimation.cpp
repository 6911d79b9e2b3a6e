/*
 * Collects the child animators once, then plays a random wave over them as a routine. The routine
 * picks a piece, triggers it and starts a separate timer that marks it busy, and those busy marks
 * steer the later picks.
 */
#include "game/presentation/MapAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Input.h"

namespace atlas {

using engine::Log;

void MapAnimation::created() {
  cities.clear();
  for (size_t i = 0; i < object().childCount(); ++i) {
    engine::Animator* a = object().child(i)->get<engine::Animator>();
    if (!a) Log::error("The map piece '{}' has no animation controller", object().child(i)->path());
    // A child without an animator keeps its slot as null, so piece numbers equal child indexes;
    // fire skips it.
    cities.push_back(a);
  }
  playing.assign(cities.size(), false);
}

void MapAnimation::update() {
  if (engine().input().keyWentDown("z")) startRoutine(RandomAnim(30, 34));
}

void MapAnimation::fire(int piece, const char* trigger) {
  if (engine::Animator* a = cities[piece]) a->setTrigger(trigger);
}

engine::Routine MapAnimation::RandomAnim(int amount, int final) {
  const int pieces = static_cast<int>(cities.size());
  // The wave needs its final piece and at least one other to draw.
  if (final < 0 || final >= pieces || pieces < 2) {
    Log::error("The map '{}' has {} pieces: too few for a wave that ends on piece {}", object().path(), pieces, final);
    co_return;
  }
  for (int i = 0;; ++i) {
    // With amount 30, i from 0 to 28 sends 29 "Go" triggers and i = 29 sends the closing "Rise".
    if (i >= amount - 1) {
      fire(final, "Rise");
      startRoutine(PieceAnimTimer(final));
      co_return;
    }
    int c = engine().random().range(0, pieces);
    while (playing[c] || c == final) {
      // Waiting a frame between failed draws keeps the game running while the other pieces are all
      // busy.
      co_await engine::nextFrame();
      c = engine().random().range(0, pieces);
    }
    fire(c, "Go");
    startRoutine(PieceAnimTimer(c));
    co_await engine::wait(0.2f);
  }
}

engine::Routine MapAnimation::PieceAnimTimer(int id) {
  playing[id] = true;
  co_await engine::wait(animTime);
  playing[id] = false;
}

}  // namespace atlas
