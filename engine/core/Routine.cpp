/*
 * Runs coroutines one step at a time against a frame clock. A co_await leaves its wait in the
 * promise; once a frame, resumeDue sets the clock, walks the entries in order and passes those
 * that are due to run, which resumes the routine up to its next wait and destroys it if it
 * finished or was asked to stop. Ended entries keep their slot with an empty handle until compact,
 * so indices hold during the walk.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Game time is a sum of frame durations; a wait that should end exactly on a frame must not slip to the
// next one because of round-off.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrown only to learn its type. Because nothing leaves this function, the coroutine goes on
    // to its final suspend, where run finds it done and destroys it.
    throw;
  } catch (const std::exception& e) {
    Log::error("A routine failed and was ended: {}", e.what());
  } catch (...) {
    Log::error("A routine failed and was ended");
  }
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  const RoutineScheduler* s = p.scheduler;
  p.wait.kind = kind;
  // A condition left from an earlier until is overwritten even by an empty one, so whatever it
  // captured is released when the next wait begins.
  if (kind == Routine::Wait::Kind::Until || p.wait.condition) p.wait.condition = std::move(condition);
  p.wait.afterFrame = s ? s->frame() : 0;
  if (kind == Routine::Wait::Kind::GameTime) p.wait.resumeAt = (s ? s->gameTime() : 0) + amount;
  if (kind == Routine::Wait::Kind::RealTime) p.wait.resumeAt = (s ? s->realTime() : 0) + amount;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

RoutineId RoutineScheduler::start(Routine routine, const Object* owner) {
  Routine::Handle h = routine.release();
  if (!h) return 0;
  // Must come before run: the first co_await already reads the scheduler's clock. The body has not
  // begun yet, since a routine is created suspended.
  h.promise().scheduler = this;
  const RoutineId id = nextId_++;
  entries_.push_back({id, h, owner});
  // The routine may finish inside this first step; the caller still gets its id, and running(id)
  // then answers false.
  run(entries_.size() - 1);
  return id;
}

void RoutineScheduler::run(size_t index) {
  // Copy what we need: resuming may start routines and grow the list.
  const RoutineId id = entries_[index].id;
  Routine::Handle h = entries_[index].handle;
  runningStack_.push_back(id);
  h.resume();
  runningStack_.pop_back();
  // The final suspend keeps the coroutine frame alive, so done() may be asked here and the frame
  // has to be destroyed by hand below.
  bool finished = h.done();
  for (auto it = stopAsked_.begin(); it != stopAsked_.end(); ++it) {
    if (*it == id) {
      stopAsked_.erase(it);
      finished = true;
      break;
    }
  }
  if (finished) {
    h.destroy();
    for (auto& e : entries_)
      if (e.id == id) {
        e.handle = {};
        break;
      }
    dirty_ = true;
  }
}

void RoutineScheduler::stop(RoutineId id) {
  if (id == 0) return;
  if (isRunning(id)) {
    stopAsked_.push_back(id);  // a routine in the middle of a step: destroyed once it has suspended
    return;
  }
  for (auto& e : entries_) {
    if (e.id == id && e.handle) {
      e.handle.destroy();
      e.handle = {};
      dirty_ = true;
      return;
    }
  }
}

void RoutineScheduler::stopOwnedBy(const Object* owner) {
  for (auto& e : entries_) {
    if (e.owner != owner || !e.handle) continue;
    if (isRunning(e.id)) {
      stopAsked_.push_back(e.id);
      continue;
    }
    e.handle.destroy();
    e.handle = {};
    dirty_ = true;
  }
}

bool RoutineScheduler::isRunning(RoutineId id) const {
  for (RoutineId r : runningStack_)
    if (r == id) return true;
  return false;
}

bool RoutineScheduler::running(RoutineId id) const {
  for (const auto& e : entries_)
    if (e.id == id) return static_cast<bool>(e.handle);
  return false;
}

size_t RoutineScheduler::count() const {
  size_t n = 0;
  for (const auto& e : entries_) n += e.handle ? 1 : 0;
  return n;
}

bool RoutineScheduler::due(const Routine::Wait& w) const {
  using K = Routine::Wait::Kind;
  switch (w.kind) {
    case K::GameTime:
      // With resumeAt 0.3 and a summed clock of 0.2999995, the slack gives 0.3000005 and the wait
      // ends in this frame.
      return gameTime_ + kTimeSlack >= w.resumeAt;
    case K::RealTime:
      return realTime_ + kTimeSlack >= w.resumeAt;
    case K::Frame:
      return frame_ > w.afterFrame;
    case K::Until:
      // The frame test comes first, so the condition is not called in the frame the wait began. An
      // empty condition is never due.
      return frame_ > w.afterFrame && w.condition && w.condition();
    case K::None:
      return true;
  }
  return true;
}

void RoutineScheduler::resumeDue(double gameTime, double realTime, int64_t frame) {
  setClock(gameTime, realTime, frame);
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    // Emptied by a stop, perhaps from a routine resumed earlier in this same walk.
    if (!entries_[i].handle) continue;
    if (!due(entries_[i].handle.promise().wait)) continue;
    run(i);
  }
  if (dirty_) compact();
}

void RoutineScheduler::compact() {
  size_t out = 0;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].handle) entries_[out++] = entries_[i];
  entries_.resize(out);
  dirty_ = false;
}

}  // namespace engine
