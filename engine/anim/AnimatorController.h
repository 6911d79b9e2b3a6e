#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Resources;

enum class AnimParamType { Trigger, Bool, Int, Float };
enum class AnimCompare { Equal, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual };

// The definition of an animation state machine, shared by every Animator that plays it and never
// changed once built: parameters with their defaults, states that each play one clip, and transitions.
// Made in code with a Builder or read from an animation file (fromJson, load).
//
// Animation file ("Animations/Curtain" is assets/Animations/Curtain.json):
//   { "name": "Curtain",                                   optional; load() uses the path
//     "parameters": [ {"name": "Enter", "type": "trigger"},
//                     {"name": "spd", "type": "float", "default": 1} ],   trigger, bool, int, float
//     "initial": "Covered",                                optional; the first state
//     "clips": { "cover": { "length": 0.5,                 optional; the last key's time
//                           "tracks": [ { "path": "Panel", "property": "anchoredPosition",
//                                         "ease": "outCubic",             default for its keys
//                                         "keys": [ {"t": 0, "v": [0, 2000]},
//                                                   {"t": 0.5, "v": [0, 0], "ease": "linear"} ] },
//                                       { "path": "", "property": "value", "name": "opacity",
//                                         "keys": [ {"t": 0, "v": 1} ] } ] } },
//     "states": [ {"name": "Covered", "clip": "cover"},    a name from "clips", or a clip written here
//                 {"name": "Open", "loop": false, "speed": 1, "speedParameter": "spd"} ],
//     "transitions": [ {"from": "Covered", "to": "Open", "trigger": "Leave"},
//                      {"from": "*", "to": "Covered", "trigger": "Enter"},        "*": any state
//                      {"from": "Open", "to": "Idle", "exitTime": 1},
//                      {"from": "Idle", "to": "Idle2",
//                       "conditions": [ {"parameter": "Rnd", "op": "==", "value": 2} ]} ] }
// Ops are "==", "!=", ">", "<", ">=", "<=". A key's "v" is a number, true/false, or a list of numbers
// (how many depends on the property, see AnimProperty). Unknown fields are refused, so a misspelt
// field is an error rather than a silently missing animation.
class AnimatorController {
 public:
  class Builder;

  struct Parameter {
    std::string name;
    AnimParamType type;
    float defaultValue = 0;
  };
  struct Condition {
    int parameter;
    AnimParamType type;
    AnimCompare op;
    float value;
  };
  struct Transition {
    int to;
    int trigger = -1;        // parameter index, or -1
    float exitTime = -1.0f;  // fraction of the clip, or below 0 for none
    std::vector<Condition> conditions;
  };
  struct State {
    std::string name;
    std::optional<AnimationClip> clip;
    float clipLength = 0;  // seconds; 0 without a clip
    bool loop = false;
    float speed = 1;
    int speedParameter = -1;
    std::vector<Transition> transitions;  // in the order written
    // Some transition that can be taken here needs no trigger (exit time or conditions only), so the
    // state is looked at every frame even when no trigger is set.
    bool checksEveryFrame = false;
    size_t firstTrack = 0;  // the state's tracks in the animator's list of bound tracks
  };

  // Reads an animation file's JSON; on a fault answers null and writes what is wrong, naming the field
  // ("transitions[2].to: no state named 'Shwn'"), into `error`.
  static std::shared_ptr<const AnimatorController> fromJson(const nlohmann::json& data, std::string& error);
  // Reads "<path>.json" through the resources; on a fault logs an error naming the file and answers null.
  static std::shared_ptr<const AnimatorController> load(Resources& resources, std::string_view path);

  const std::string& name() const { return name_; }
  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<State>& states() const { return states_; }
  // Transitions from any state, looked at before the current state's own.
  const std::vector<Transition>& anyStateTransitions() const { return anyState_; }
  int initialState() const { return initial_; }
  // Tracks of all states' clips together.
  size_t trackCount() const { return trackCount_; }
  // Index by name, or -1.
  int parameterIndex(std::string_view name) const;
  int stateIndex(std::string_view name) const;

 private:
  AnimatorController() = default;
  std::string name_;
  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Transition> anyState_;
  int initial_ = 0;
  size_t trackCount_ = 0;
};

// Builds a controller in code:
//   AnimationClip pop;
//   pop.track("Icon", AnimProperty::Scale).key(0, 0.6f, Ease::OutBack).key(0.3f, 1);
//   auto c = AnimatorController::Builder("Timer")
//                .trigger("Go").trigger("Reset").floatParameter("spd", 1)
//                .state("Idle")
//                .state("Pop", pop)
//                .state("Spin", spin).loop().speed(1, "spd")
//                .transition("Idle", "Pop").on("Go")
//                .transition("Pop", "Idle").exitTime(1)
//                .transition("*", "Idle").on("Reset")
//                .transition("Idle", "Spin").when("spd", AnimCompare::Greater, 2)
//                .build();
// States and transitions go in the order given; the first state is the initial one unless set. loop and
// speed shape the state added last; on, when and exitTime the transition added last.
class AnimatorController::Builder {
 public:
  explicit Builder(std::string name = {});

  Builder& trigger(std::string name);
  Builder& boolParameter(std::string name, bool defaultValue = false);
  Builder& intParameter(std::string name, int defaultValue = 0);
  Builder& floatParameter(std::string name, float defaultValue = 0);

  Builder& state(std::string name);
  Builder& state(std::string name, AnimationClip clip);
  // The clip starts over when it ends.
  Builder& loop(bool on = true);
  // The clip plays at `speed`, times the float `parameter` (the world's "spd") when one is named.
  Builder& speed(float speed, std::string parameter = {});
  Builder& initial(std::string state);

  // From a state's name, or "*" for any state.
  Builder& transition(std::string from, std::string to);
  // Waits for this trigger and consumes it.
  Builder& on(std::string trigger);
  // Waits until the bool, int or float `parameter` compares so to `value` (bools as 0 and 1); every
  // condition of a transition must hold.
  Builder& when(std::string parameter, AnimCompare op, float value);
  // Waits until the clip has played this fraction of its length (1: its end).
  Builder& exitTime(float fraction = 1);

  // The controller, or null with what is wrong in `error`.
  std::shared_ptr<const AnimatorController> build(std::string& error) const;
  // The controller, or null with what is wrong logged as an error.
  std::shared_ptr<const AnimatorController> build() const;

 private:
  struct StateDef {
    std::string name;
    std::optional<AnimationClip> clip;
    bool loop = false;
    float speed = 1;
    std::string speedParameter;
  };
  struct ConditionDef {
    std::string parameter;
    AnimCompare op;
    float value;
  };
  struct TransitionDef {
    std::string from, to;
    std::string trigger;
    std::vector<ConditionDef> conditions;
    std::optional<float> exitTime;
  };
  Builder& parameter(std::string name, AnimParamType type, float defaultValue);
  // The state or transition that a modifier shapes; a modifier before any is noted for build().
  StateDef* lastState(const char* modifier);
  TransitionDef* lastTransition(const char* modifier);

  std::string name_;
  std::vector<Parameter> parameters_;
  std::vector<StateDef> states_;
  std::vector<TransitionDef> transitions_;
  std::string initial_;
  std::string misuse_;  // the first modifier called with nothing to shape
};

}  // namespace engine
