#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class Object;
class RoutineScheduler;
using RoutineId = uint64_t;

// A timed routine, written as a C++20 coroutine:
//   Routine Fly() { co_await wait(0.25f); co_await nextFrame(); co_await until([&] { return !busy; }); }
// Started through Component::startRoutine, it runs at once up to its first wait; the scheduler resumes it
// in the first frame in which its wait is over.
class Routine {
 public:
  struct Wait {
    enum class Kind { None, GameTime, Frame, Until, RealTime } kind = Kind::None;
    double resumeAt = 0;     // game or real time, for GameTime and RealTime
    int64_t afterFrame = 0;  // for Frame and Until: not before the frame after this one
    std::function<bool()> condition;
  };

  struct promise_type {
    Wait wait;
    RoutineScheduler* scheduler = nullptr;
    Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = co::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

namespace detail {
struct WaitAwaiter {
  Routine::Wait::Kind kind;
  double amount = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the first frame at which at least `seconds` of game time have passed.
inline detail::WaitAwaiter wait(float seconds) { return {Routine::Wait::Kind::GameTime, seconds, {}}; }
// Resumes in the next frame.
inline detail::WaitAwaiter nextFrame() { return {Routine::Wait::Kind::Frame, 0, {}}; }
// Checks the condition once a frame, from the next frame on, and resumes when it holds.
inline detail::WaitAwaiter until(std::function<bool()> condition) {
  return {Routine::Wait::Kind::Until, 0, std::move(condition)};
}
// Resumes once `delay` of real (unscaled) time has passed.
inline detail::WaitAwaiter waitRealtime(std::chrono::milliseconds delay) {
  return {Routine::Wait::Kind::RealTime, delay.count() / 1000.0, {}};
}

// Keeps every running routine with its owner and resumes those whose wait is over, in the order they
// were started. A routine started while others are being resumed waits for the next frame.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineId start(Routine routine, const Object* owner);
  void stop(RoutineId id);
  void stopOwnedBy(const Object* owner);
  bool running(RoutineId id) const;
  size_t count() const;

  // Called by the engine once a frame, after the updates.
  void resumeDue(double gameTime, double realTime, int64_t frame);
  double gameTime() const { return gameTime_; }
  double realTime() const { return realTime_; }
  int64_t frame() const { return frame_; }
  void setClock(double gameTime, double realTime, int64_t frame) {
    gameTime_ = gameTime;
    realTime_ = realTime;
    frame_ = frame;
  }

 private:
  struct Entry {
    RoutineId id;
    Routine::Handle handle;
    const Object* owner;
  };
  bool due(const Routine::Wait& w) const;
  void run(size_t index);
  void compact();

  std::vector<Entry> entries_;
  RoutineId nextId_ = 1;
  bool isRunning(RoutineId id) const;
  std::vector<RoutineId> runningStack_;  // routines being resumed right now, innermost last
  std::vector<RoutineId> stopAsked_;     // running routines asked to stop: ended once they suspend
  bool dirty_ = false;
  double gameTime_ = 0, realTime_ = 0;
  int64_t frame_ = 0;
};

}  // namespace engine
