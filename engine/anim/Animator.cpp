/*
 * Runs an AnimatorController's state machine on an object. start() binds the tracks to their
 * targets and enters the initial state; each lateUpdate() then advances the clip's time, writes
 * the pose and, where needed, follows transitions. Parameters live in values_, index for index
 * with the controller's list, and the transitions read them there. A trigger holds 0 when clear, 1
 * when set, and 2 when set while transitions are being followed, which hides it until the next
 * pass. state_ is -1 until a controller has begun.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

// The number of transitions one frame may follow; when a ninth is ready it is reported and not
// taken.
constexpr int kMaxChain = 8;
constexpr size_t kMaxFired = 256;

const char* typeWord(AnimParamType t) {
  switch (t) {
    case AnimParamType::Trigger:
      return "trigger";
    case AnimParamType::Bool:
      return "bool";
    case AnimParamType::Int:
      return "int";
    case AnimParamType::Float:
      return "float";
  }
  return "?";
}

bool compare(float a, AnimCompare op, float b) {
  switch (op) {
    case AnimCompare::Equal:
      return a == b;
    case AnimCompare::NotEqual:
      return a != b;
    case AnimCompare::Greater:
      return a > b;
    case AnimCompare::Less:
      return a < b;
    case AnimCompare::GreaterOrEqual:
      return a >= b;
    case AnimCompare::LessOrEqual:
      return a <= b;
  }
  return false;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> c) : controller_(std::move(c)) { reset(); }

// The copy shares the controller and the callback but no progress: parameters return to their
// defaults, and the tracks are bound afresh when it starts.
Animator::Animator(const Animator& other)
    : ComponentT<Animator>(other), onStateEnter(other.onStateEnter), controller_(other.controller_) {
  reset();
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
  controller_ = std::move(c);
  // Tells a takeTransitions() that may be further up the call stack, through onStateEnter, that
  // its transition pointer and the state it was following are out of date.
  ++generation_;
  reset();
  if (running_) begin();
}

void Animator::reset() {
  values_.clear();
  bindings_.clear();
  warned_.clear();
  state_ = -1;
  stateTime_ = 0;
  clipTime_ = 0;
  poseWritten_ = false;
  triggersPending_ = false;
  speedWarned_ = false;
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) {
    Value v;
    if (p.type == AnimParamType::Float)
      v.f = p.defaultValue;
    else if (p.type != AnimParamType::Trigger)
      v.i = static_cast<int>(p.defaultValue);
    // Triggers get an entry too, so that a parameter's index in the controller is also its index
    // here.
    values_.push_back(v);
  }
}

void Animator::start() {
  running_ = true;
  begin();
}

void Animator::begin() {
  if (!controller_) return;
  // One flat list serves all states: track i of a state's clip has its binding at firstTrack + i.
  bindings_.assign(controller_->trackCount(), TrackBinding{});
  std::vector<std::string> reported;  // a clip shared by several states is reported once
  for (const auto& s : controller_->states()) {
    if (!s.clip) continue;
    const auto& tracks = s.clip->tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
      std::string why;
      if (bindings_[s.firstTrack + i].bind(object(), tracks[i], why)) continue;
      if (std::find(reported.begin(), reported.end(), why) != reported.end()) continue;
      Log::warning("The animation controller '{}' on '{}': {}; the track is skipped", controller_->name(),
                   object().path(), why);
      reported.push_back(std::move(why));
    }
  }
  enter(controller_->initialState());
}

// Clearing poseWritten_ forces a write even if the new clip starts at the time last written. The
// callback comes last, so it sees the new state with its pose applied and may itself change the
// controller.
void Animator::enter(int s) {
  state_ = s;
  stateTime_ = 0;
  clipTime_ = 0;
  poseWritten_ = false;
  writePose();
  if (onStateEnter) onStateEnter(state().name);
}

void Animator::writePose() {
  const auto& s = state();
  if (!s.clip || s.clip->tracks().empty()) return;
  const float length = s.clipLength;
  float t = 0.0f;
  if (s.loop && length > 0) {
    t = static_cast<float>(std::fmod(clipTime_, static_cast<double>(length)));
    // fmod keeps the sign, so a clip played backwards needs this: at -0.5 s in a 2 s loop, t
    // becomes 1.5.
    if (t < 0) t += length;
  } else {
    t = std::clamp(static_cast<float>(clipTime_), 0.0f, length);
  }
  // A clip resting at its end gives the same t every frame and is not written again.
  if (poseWritten_ && t == written_) return;
  const auto& tracks = s.clip->tracks();
  for (size_t i = 0; i < tracks.size(); ++i) {
    const AnimationTrack& track = tracks[i];
    if (!bindings_[s.firstTrack + i].apply(track, track.sample(t)))
      if (firstWarning(fmt::format("{}\n{}", track.path(), track.valueName())))
        Log::warning(
            "The animation controller '{}' on '{}': no component of '{}' takes the value '{}'; the track is "
            "skipped",
            controller_->name(), object().path(), track.path(), track.valueName());
  }
  written_ = t;
  poseWritten_ = true;
}

void Animator::lateUpdate() {
  if (state_ < 0) return;
  const float dt = engine().time().deltaTime();
  const auto& s = state();
  float speed = s.speed;
  if (s.speedParameter >= 0) speed *= values_[static_cast<size_t>(s.speedParameter)].f;
  // stateTime_ runs at the engine's pace, while clipTime_ is scaled by the speed and is the one
  // exit times are measured against.
  stateTime_ += dt;
  // A speed that is not a finite number would leave the clip's time meaningless for good: the clip holds.
  const double step = static_cast<double>(dt) * speed;
  if (std::isfinite(step)) {
    clipTime_ += step;
  } else if (!speedWarned_) {
    speedWarned_ = true;
    Log::warning("The animation controller '{}' on '{}': the state '{}' has the speed {}; its clip holds where it is",
                 controller_->name(), object().path(), s.name, speed);
  }
  writePose();
  // Of the parameter setters only setTrigger() raises triggersPending_; a change to a bool, int or
  // float is noticed here only in a state marked checksEveryFrame or when a trigger is pending
  // too.
  if (triggersPending_ || s.checksEveryFrame) takeTransitions();
}

void Animator::takeTransitions() {
  const unsigned generation = generation_;
  // Makes setTrigger() store 2 when onStateEnter calls it, so the new trigger cannot feed the
  // chain now running.
  evaluating_ = true;
  int steps = 0;
  // Any-state transitions are considered for the first step only; after that the chain goes on
  // through each new state's own transitions.
  for (const Transition* t = pick(true); t; t = pick(false)) {
    if (++steps > kMaxChain) {
      if (firstWarning(""))  // no parameter has an empty name
        Log::warning(
            "The animation controller '{}' on '{}' went through {} states in one frame; its instant "
            "transitions may run in a circle",
            controller_->name(), object().path(), kMaxChain);
      break;
    }
    // The trigger is used up before enter(), so the next pick() cannot take it again, and a
    // callback that sets it anew is not overwritten.
    if (t->trigger >= 0) values_[static_cast<size_t>(t->trigger)].i = 0;
    enter(t->to);
    // onStateEnter may have swapped the controller, or switched the animator or its object off.
    if (generation != generation_ || !isActiveAndEnabled()) break;
  }
  evaluating_ = false;
  // After a swap values_ belongs to the new controller, which reset() has already put in order.
  if (generation == generation_) ageTriggers();
}

// Any-state transitions come before the state's own, and within each list the first ready one
// wins. One without a trigger is passed over when it leads to the current state, which it would
// otherwise re-enter on each pass while its conditions hold.
const Animator::Transition* Animator::pick(bool withAnyState) const {
  if (withAnyState)
    for (const auto& t : controller_->anyStateTransitions())
      if ((t.trigger >= 0 || t.to != state_) && ready(t)) return &t;
  for (const auto& t : state().transitions)
    if (ready(t)) return &t;
  return nullptr;
}

bool Animator::ready(const Transition& t) const {
  // Comparing with exactly 1 also turns away a trigger at 2, which must wait for the next pass.
  if (t.trigger >= 0 && values_[static_cast<size_t>(t.trigger)].i != 1) return false;
  for (const auto& c : t.conditions) {
    const Value& v = values_[static_cast<size_t>(c.parameter)];
    const float a = c.type == AnimParamType::Float ? v.f : static_cast<float>(v.i);
    if (!compare(a, c.op, c.value)) return false;
  }
  return exitReached(t);
}

// A negative exit time means there is none to wait for. Otherwise it is a share of the clip's
// length: 0.75 of a 2 s clip is reached at 1.5 s. clipTime_ is not wrapped when a clip loops, so
// 1.5 is reached at 3 s, halfway through the second round.
bool Animator::exitReached(const Transition& t) const {
  if (t.exitTime < 0) return true;
  return clipTime_ >= static_cast<double>(t.exitTime) * state().clipLength;
}

// Ends a pass: a trigger at 2 becomes 1 and gets its turn in the next pass, while one at 1 that no
// transition took is cleared unless it is held. Whatever remains keeps triggersPending_ up, so the
// next frame looks again.
void Animator::ageTriggers() {
  const auto& params = controller_->parameters();
  // Still set and named by a transition that waits for its exit time: kept for it.
  auto held = [&](int p) {
    auto waits = [&](const Transition& t) { return t.trigger == p && t.exitTime >= 0 && !exitReached(t); };
    return std::any_of(controller_->anyStateTransitions().begin(), controller_->anyStateTransitions().end(), waits) ||
           std::any_of(state().transitions.begin(), state().transitions.end(), waits);
  };
  bool pending = false;
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i].type != AnimParamType::Trigger || values_[i].i == 0) continue;
    if (values_[i].i == 2 || held(static_cast<int>(i))) {
      values_[i].i = 1;
      pending = true;
    } else {
      values_[i].i = 0;
    }
  }
  triggersPending_ = pending;
}

// Asking also records the key, so a second call with the same key returns false until reset()
// empties the list.
bool Animator::firstWarning(std::string_view key) const {
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return false;
  warned_.emplace_back(key);
  return true;
}

// A parameter of another type counts as missing, so a caller that gets an index can rely on which
// member of the value to use.
int Animator::parameter(std::string_view name, AnimParamType type) const {
  const int p = controller_ ? controller_->parameterIndex(name) : -1;
  if (p >= 0 && controller_->parameters()[static_cast<size_t>(p)].type == type) return p;
  if (firstWarning(name))
    Log::warning("The animation controller '{}' on '{}' has no {} parameter '{}'",
                 controller_ ? controller_->name() : std::string("(none)"), object().path(), typeWord(type), name);
  return -1;
}

// The name is recorded before the lookup, so drainFiredTriggers() also reports triggers the
// controller does not have. At kMaxFired names the oldest gives way.
void Animator::setTrigger(std::string_view name) {
  if (fired_.size() >= kMaxFired) fired_.erase(fired_.begin());
  fired_.emplace_back(name);
  const int p = parameter(name, AnimParamType::Trigger);
  if (p < 0) return;
  values_[static_cast<size_t>(p)].i = evaluating_ ? 2 : 1;
  triggersPending_ = true;
}

void Animator::resetTrigger(std::string_view name) {
  const int p = parameter(name, AnimParamType::Trigger);
  // triggersPending_ may stay up; that costs one more pass, after which ageTriggers() sets it
  // right.
  if (p >= 0) values_[static_cast<size_t>(p)].i = 0;
}

void Animator::setInteger(std::string_view name, int value) {
  const int p = parameter(name, AnimParamType::Int);
  if (p >= 0) values_[static_cast<size_t>(p)].i = value;
}

int Animator::getInteger(std::string_view name) const {
  const int p = parameter(name, AnimParamType::Int);
  return p >= 0 ? values_[static_cast<size_t>(p)].i : 0;
}

void Animator::setFloat(std::string_view name, float value) {
  const int p = parameter(name, AnimParamType::Float);
  if (p >= 0) values_[static_cast<size_t>(p)].f = value;
}

float Animator::getFloat(std::string_view name) const {
  const int p = parameter(name, AnimParamType::Float);
  return p >= 0 ? values_[static_cast<size_t>(p)].f : 0.0f;
}

void Animator::setBool(std::string_view name, bool value) {
  const int p = parameter(name, AnimParamType::Bool);
  if (p >= 0) values_[static_cast<size_t>(p)].i = value ? 1 : 0;
}

bool Animator::getBool(std::string_view name) const {
  const int p = parameter(name, AnimParamType::Bool);
  return p >= 0 && values_[static_cast<size_t>(p)].i != 0;
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return state_ < 0 ? none : state().name;
}

std::vector<std::string> Animator::drainFiredTriggers() {
  std::vector<std::string> out;
  // The swap leaves fired_ empty, so each recorded name is handed out once.
  out.swap(fired_);
  return out;
}

void Animator::inspect(nlohmann::json& out) const {
  out = nlohmann::json::object();
  out["controller"] = controller_ ? controller_->name() : std::string();
  out["state"] = currentState();
  out["stateTime"] = stateTime_;
  out["enabled"] = enabled();
  nlohmann::json params = nlohmann::json::object();
  if (controller_) {
    const auto& ps = controller_->parameters();
    for (size_t i = 0; i < ps.size(); ++i) {
      const Value& v = values_[i];
      switch (ps[i].type) {
        case AnimParamType::Trigger:
        case AnimParamType::Bool:
          // A trigger shows as true at 1 and at 2 alike.
          params[ps[i].name] = v.i != 0;
          break;
        case AnimParamType::Int:
          params[ps[i].name] = v.i;
          break;
        case AnimParamType::Float:
          params[ps[i].name] = v.f;
          break;
      }
    }
  }
  out["parameters"] = std::move(params);
}

}  // namespace engine
