/*
 * Collects the parts of a state machine as loose definitions that refer to each other by name,
 * then turns them into a controller whose parts refer to each other by index. The chained calls
 * only record what they are given; names, types and ranges are checked in build(). That works in a
 * fixed order, parameters, states, initial state, transitions, because each step looks names up in
 * what the earlier steps have already put into the new controller. The first fault ends the build
 * with null and a message that gives the field and its position.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Which parameter types a condition or a speed may read.
bool isValueType(AnimParamType t) { return t != AnimParamType::Trigger; }

}  // namespace

// A linear search that also runs on a controller still being filled: build() uses it to find
// duplicates and to resolve names, so it must work on a partial list.
int AnimatorController::parameterIndex(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::stateIndex(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

AnimatorController::Builder::Builder(std::string name) : name_(std::move(name)) {}

// Each default is held as a float whatever the type: a bool arrives as 0 or 1, an int converted, a
// trigger as 0.
AnimatorController::Builder& AnimatorController::Builder::parameter(std::string name, AnimParamType type, float def) {
  parameters_.push_back({std::move(name), type, def});
  return *this;
}

AnimatorController::Builder& AnimatorController::Builder::trigger(std::string name) {
  return parameter(std::move(name), AnimParamType::Trigger, 0);
}

AnimatorController::Builder& AnimatorController::Builder::boolParameter(std::string name, bool def) {
  return parameter(std::move(name), AnimParamType::Bool, def ? 1.0f : 0.0f);
}

AnimatorController::Builder& AnimatorController::Builder::intParameter(std::string name, int def) {
  return parameter(std::move(name), AnimParamType::Int, static_cast<float>(def));
}

AnimatorController::Builder& AnimatorController::Builder::floatParameter(std::string name, float def) {
  return parameter(std::move(name), AnimParamType::Float, def);
}

AnimatorController::Builder& AnimatorController::Builder::state(std::string name) {
  states_.emplace_back().name = std::move(name);
  return *this;
}

AnimatorController::Builder& AnimatorController::Builder::state(std::string name, AnimationClip clip) {
  state(std::move(name));
  states_.back().clip = std::move(clip);
  return *this;
}

// The pointer leads into states_ and may dangle once another state is added, so modifiers use it
// at once. With no state yet, the modifier has no effect and is noted; misuse_ keeps the first
// such call only, and lastTransition writes to the same field.
AnimatorController::Builder::StateDef* AnimatorController::Builder::lastState(const char* modifier) {
  if (!states_.empty()) return &states_.back();
  if (misuse_.empty()) misuse_ = fmt::format("{}() shapes the last state, but no state was added before it", modifier);
  return nullptr;
}

AnimatorController::Builder::TransitionDef* AnimatorController::Builder::lastTransition(const char* modifier) {
  if (!transitions_.empty()) return &transitions_.back();
  if (misuse_.empty())
    misuse_ = fmt::format("{}() shapes the last transition, but no transition was added before it", modifier);
  return nullptr;
}

AnimatorController::Builder& AnimatorController::Builder::loop(bool on) {
  if (StateDef* s = lastState("loop")) s->loop = on;
  return *this;
}

// Sets both values together, so a later speed(2) on the same state also clears a parameter named
// by an earlier call.
AnimatorController::Builder& AnimatorController::Builder::speed(float speed, std::string parameter) {
  if (StateDef* s = lastState("speed")) {
    s->speed = speed;
    s->speedParameter = std::move(parameter);
  }
  return *this;
}

AnimatorController::Builder& AnimatorController::Builder::initial(std::string state) {
  initial_ = std::move(state);
  return *this;
}

AnimatorController::Builder& AnimatorController::Builder::transition(std::string from, std::string to) {
  TransitionDef& t = transitions_.emplace_back();
  t.from = std::move(from);
  t.to = std::move(to);
  return *this;
}

// A second on() replaces the trigger, whereas each when() adds one more condition.
AnimatorController::Builder& AnimatorController::Builder::on(std::string trigger) {
  if (TransitionDef* t = lastTransition("on")) t->trigger = std::move(trigger);
  return *this;
}

AnimatorController::Builder& AnimatorController::Builder::when(std::string parameter, AnimCompare op, float value) {
  if (TransitionDef* t = lastTransition("when")) t->conditions.push_back({std::move(parameter), op, value});
  return *this;
}

AnimatorController::Builder& AnimatorController::Builder::exitTime(float fraction) {
  if (TransitionDef* t = lastTransition("exitTime")) t->exitTime = fraction;
  return *this;
}

std::shared_ptr<const AnimatorController> AnimatorController::Builder::build() const {
  std::string error;
  auto c = build(error);
  if (!c) Log::error("The animation controller '{}' cannot be built: {}", name_, error);
  return c;
}

// Leaves the builder unchanged, so it can be built again, and each success gives a separate
// controller. `error` is written only on failure.
std::shared_ptr<const AnimatorController> AnimatorController::Builder::build(std::string& error) const {
  // The constructor is private, which std::make_shared could not reach; the nested Builder can
  // call it through new.
  std::shared_ptr<AnimatorController> c(new AnimatorController());
  c->name_ = name_;
  auto fail = [&](std::string message) {
    error = std::move(message);
    return nullptr;
  };
  // Has to be asked explicitly, since a modifier without a target left no other trace in the
  // definitions.
  if (!misuse_.empty()) return fail(misuse_);

  for (size_t i = 0; i < parameters_.size(); ++i) {
    const Parameter& p = parameters_[i];
    if (p.name.empty()) return fail(fmt::format("parameters[{}].name: a parameter needs a name", i));
    // The new controller holds only the parameters before this one, so a hit means an earlier
    // entry has the same name. The entry is added after the check, else it would find itself.
    if (c->parameterIndex(p.name) >= 0)
      return fail(fmt::format("parameters[{}].name: the parameter '{}' is declared twice", i, p.name));
    if (!std::isfinite(p.defaultValue))
      return fail(fmt::format("parameters[{}].default: the default of '{}' must be a number", i, p.name));
    c->parameters_.push_back(p);
  }

  if (states_.empty()) return fail("states: a controller needs at least one state");
  for (size_t i = 0; i < states_.size(); ++i) {
    const StateDef& d = states_[i];
    // "*" is reserved because a transition's `from` reads it as any state.
    if (d.name.empty() || d.name == "*")
      return fail(fmt::format("states[{}].name: a state needs a name (other than \"*\")", i));
    if (c->stateIndex(d.name) >= 0)
      return fail(fmt::format("states[{}].name: the state '{}' is declared twice", i, d.name));
    if (!std::isfinite(d.speed))
      return fail(fmt::format("states[{}].speed: the speed of '{}' must be a number", i, d.name));
    State s;
    s.name = d.name;
    s.clip = d.clip;
    s.loop = d.loop;
    s.speed = d.speed;
    if (!d.speedParameter.empty()) {
      s.speedParameter = c->parameterIndex(d.speedParameter);
      // The test for a negative index must come first, as it keeps -1 from being used to index the
      // list.
      if (s.speedParameter < 0 || c->parameters_[s.speedParameter].type != AnimParamType::Float)
        return fail(
            fmt::format("states[{}].speedParameter: there is no float parameter named '{}'", i, d.speedParameter));
    }
    if (s.clip) {
      if (std::string p = s.clip->problem(); !p.empty()) return fail(fmt::format("states[{}].clip.{}", i, p));
      s.clipLength = s.clip->length();
      // Tracks of all states are numbered in one run. With clips of 2 and 3 tracks and a state
      // without a clip between them, the first clip starts at 0, the second at 2, and trackCount_
      // ends at 5.
      s.firstTrack = c->trackCount_;
      c->trackCount_ += s.clip->tracks().size();
    }
    c->states_.push_back(std::move(s));
  }

  // Without a name initial_ stays 0, the first state, which exists because an empty list was
  // refused above.
  if (!initial_.empty()) {
    c->initial_ = c->stateIndex(initial_);
    if (c->initial_ < 0) return fail(fmt::format("initial: there is no state named '{}'", initial_));
  }

  for (size_t i = 0; i < transitions_.size(); ++i) {
    const TransitionDef& d = transitions_[i];
    const bool fromAny = d.from == "*";
    const int from = fromAny ? -1 : c->stateIndex(d.from);
    if (!fromAny && from < 0) return fail(fmt::format("transitions[{}].from: there is no state named '{}'", i, d.from));
    Transition t;
    // All states are in place by now, so a transition may lead to a state that was added after its
    // source.
    t.to = c->stateIndex(d.to);
    if (t.to < 0) return fail(fmt::format("transitions[{}].to: there is no state named '{}'", i, d.to));
    if (!d.trigger.empty()) {
      t.trigger = c->parameterIndex(d.trigger);
      if (t.trigger < 0 || c->parameters_[t.trigger].type != AnimParamType::Trigger)
        return fail(fmt::format("transitions[{}].trigger: there is no trigger named '{}'", i, d.trigger));
    }
    for (size_t k = 0; k < d.conditions.size(); ++k) {
      const ConditionDef& cd = d.conditions[k];
      const int p = c->parameterIndex(cd.parameter);
      if (p < 0 || !isValueType(c->parameters_[p].type))
        return fail(
            fmt::format("transitions[{}].conditions[{}].parameter: there is no bool, int or float parameter named '{}'",
                        i, k, cd.parameter));
      const AnimParamType type = c->parameters_[p].type;
      // A bool is just 0 or 1 here, so an order between two of them is refused.
      if (type == AnimParamType::Bool && cd.op != AnimCompare::Equal && cd.op != AnimCompare::NotEqual)
        return fail(fmt::format("transitions[{}].conditions[{}].op: the bool '{}' is compared with == or != only", i, k,
                                cd.parameter));
      if (!std::isfinite(cd.value))
        return fail(fmt::format("transitions[{}].conditions[{}].value: must be a number", i, k));
      t.conditions.push_back({p, type, cd.op, cd.value});
    }
    if (d.exitTime) {
      // Negative values are refused because -1 in the built transition means no exit time. 0 is
      // allowed, and so is a fraction above 1.
      if (!std::isfinite(*d.exitTime) || *d.exitTime < 0)
        return fail(fmt::format("transitions[{}].exitTime: a fraction of the clip from 0 up, not {}", i, *d.exitTime));
      t.exitTime = *d.exitTime;
    }
    const bool needsTrigger = t.trigger >= 0;
    // An exit time alone is not enough here, though a transition from a named state may have just
    // that, or nothing at all.
    if (fromAny && !needsTrigger && t.conditions.empty())
      return fail(fmt::format("transitions[{}]: a transition from any state needs a trigger or a condition", i));
    if (fromAny) {
      c->anyState_.push_back(std::move(t));
      // Such a transition can be taken from whichever state is current, so every state gets the
      // flag, not just one. This relies on the state list being complete before the transitions
      // are read.
      if (!needsTrigger)
        for (State& s : c->states_) s.checksEveryFrame = true;
    } else {
      State& s = c->states_[from];
      if (!needsTrigger) s.checksEveryFrame = true;
      s.transitions.push_back(std::move(t));
    }
  }
  return c;
}

}  // namespace engine
