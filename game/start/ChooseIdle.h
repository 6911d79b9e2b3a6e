#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace atlas {

// Picks one of a character's idle animations at random: each time the animation controller on the same
// object enters one of `states`, its integer parameter "Rnd" becomes 1, 2 or 3, which the controller's
// transitions read to choose the next idle.
class ChooseIdle : public engine::ComponentT<ChooseIdle> {
 public:
  static constexpr const char* kParameter = "Rnd";

  std::vector<std::string> states;  // designer setting: the states that choose

  void OnStateEnter(const std::string& state);

 protected:
  void created() override;

 private:
  engine::Animator* animator = nullptr;
};

}  // namespace atlas
