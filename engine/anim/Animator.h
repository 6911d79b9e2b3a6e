#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AnimatorController;

// An animation controller on a scene object: a state machine from data (an AnimatorController), driven
// by named triggers and by integer, float and bool parameters. Each state plays a small clip that moves,
// scales, turns, fades, colours, shows or hides the object or its descendants over time; clips advance in
// the lateUpdate phase, in headless runs too, so waits and visibility behave as in the window.
// A switched-off animator (setEnabled(false)) no longer drives anything and keeps its values where they are.
class Animator : public ComponentT<Animator> {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> c) : controller_(std::move(c)) {}

  void setController(std::shared_ptr<const AnimatorController> c);
  const AnimatorController* controller() const { return controller_.get(); }

  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;

  const std::string& currentState() const;
  // Seconds since the current state was entered.
  float stateTime() const;

  // Runs with the state's name each time a state is entered.
  std::function<void(const std::string&)> onStateEnter;

  // Every trigger fired since the last call, oldest first (for the automation protocol).
  std::vector<std::string> drainFiredTriggers();

 protected:
  void lateUpdate() override;

 private:
  std::shared_ptr<const AnimatorController> controller_;
  // Filled by the implementation.
};

}  // namespace engine
