#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/TrackBinding.h"
#include "engine/core/Component.h"

namespace engine {

// An animation controller on a scene object: a state machine from data (an AnimatorController), driven
// by named triggers and by integer, float and bool parameters. Each state plays a small clip that moves,
// scales, turns, fades, colours, shows or hides the object or its descendants over time; clips advance in
// the lateUpdate phase, in headless runs too, so waits and visibility behave as in the window.
// A switched-off animator (setEnabled(false)) no longer drives anything and keeps its values where they are.
//
// How it runs, exactly:
// - Start: when the component starts, every track is bound to its target (a path that leads nowhere, or
//   to an object without the needed widget, logs one warning naming the controller and the path, and
//   that track is skipped), and the initial state is entered.
// - Entering a state: its time and its clip's time go to 0, the clip's values at time 0 are written at
//   once (a "show" at 0 is visible in that same frame), then onStateEnter runs with the state's name.
// - Each lateUpdate (one evaluation): the state's time grows by the frame's game time and its clip's time
//   by that times the state's speed (times its speed parameter, if it has one); the clip's values at that
//   time are written (a looping clip wraps, another one holds its last values; nothing is written while
//   the sampled time stays the same, so a finished clip costs nothing and no longer overrides values set
//   from code). Then the transitions are looked at: first those from any state, then the current state's,
//   each list in the order written. The first one whose trigger (if it names one) is set, whose conditions
//   all hold and whose exit time (if it has one: that fraction of the clip played) has come is taken: its
//   trigger is consumed and its target is entered. From the state just entered its own transitions are
//   looked at again, in the same evaluation, so an empty, zero-length or instantly decided state costs no
//   frame; the any-state transitions only at the first step. A chain stops after 8 states (a warning).
// - Any-state transitions: one with a trigger may re-enter the current state (a second "Pop" restarts the
//   pop); one with conditions only never leads into the state that is current, else it would restart it
//   every frame.
// - Triggers: setTrigger sets it until an evaluation consumes it. At the end of each evaluation every
//   trigger still set is dropped, so a stray "Reset" never fires later by surprise, except one that a
//   transition of the current state (or of any state) names and that waits only for its exit time: that
//   one is kept until the exit time comes or the state changes. Triggers set while the evaluation runs
//   (from onStateEnter) belong to the next one. Triggers set while the animator is switched off or its
//   object hidden wait for the first evaluation after it runs again.
// - Values that a state's clip does not touch keep whatever they were. A clip that hides the animator's
//   own object stops the animator with it, like any component of a hidden object: hide children instead.
// - Off and on: nothing advances while the component is disabled or its object is inactive; it resumes
//   where it stood. A copy of the object gets an animator that shares the controller and starts afresh.
class Animator : public ComponentT<Animator> {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> c);
  // A copy plays the same controller from its initial state with the default parameters.
  Animator(const Animator& other);

  // Replaces the controller; the runtime state restarts (at once when the animator has started).
  void setController(std::shared_ptr<const AnimatorController> c);
  const AnimatorController* controller() const { return controller_.get(); }

  // A name the controller lacks, or of another type, is logged once per animator and ignored.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;

  // Empty until the animator has started with a controller.
  const std::string& currentState() const;
  // Seconds since the current state was entered.
  float stateTime() const { return stateTime_; }

  // Runs with the state's name each time a state is entered.
  std::function<void(const std::string&)> onStateEnter;

  // Every trigger fired since the last call, oldest first (for the automation protocol). At most the
  // last 256 are kept between calls.
  std::vector<std::string> drainFiredTriggers();

  std::string typeName() const override { return "Animator"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void start() override;
  void lateUpdate() override;

 private:
  using Transition = AnimatorController::Transition;
  struct Value {
    int i = 0;  // ints, bools (0, 1) and triggers (0 clear, 1 set, 2 set during an evaluation)
    float f = 0;
  };

  void reset();
  void begin();
  void enter(int state);
  void writePose();
  void takeTransitions();
  const Transition* pick(bool withAnyState) const;
  bool ready(const Transition& t) const;
  bool exitReached(const Transition& t) const;
  void ageTriggers();
  int parameter(std::string_view name, AnimParamType type) const;
  // True the first time a warning with this key comes up since the controller was set.
  bool firstWarning(std::string_view key) const;
  const AnimatorController::State& state() const { return controller_->states()[static_cast<size_t>(state_)]; }

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  std::vector<TrackBinding> bindings_;
  std::vector<std::string> fired_;
  mutable std::vector<std::string> warned_;
  int state_ = -1;
  float stateTime_ = 0;
  double clipTime_ = 0;  // the clip's own time: game time times the state's speed
  float written_ = 0;    // the clip time whose values were written last
  bool poseWritten_ = false;
  bool running_ = false;  // started: tracks bound, a state entered
  bool evaluating_ = false;
  bool triggersPending_ = false;
  bool speedWarned_ = false;  // a speed that is not a finite number was logged
  unsigned generation_ = 0;   // changes with the controller, so a callback that swaps it ends the evaluation
};

}  // namespace engine
