/*
 * Builds, checks and samples keyframe data. A clip gathers tracks and a track gathers keys through
 * chained calls, and nothing is refused while they are built: the clip's problem() walks its
 * tracks and returns the first fault as text that says where it is. sample() relies on what that
 * check establishes, above all that the keys are in time order, because it finds the segment by
 * binary search.
 */
#include "engine/anim/AnimationClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<AnimProperty, std::string_view>, 10> kNames{{
    {AnimProperty::Position, "position"},
    {AnimProperty::AnchoredPosition, "anchoredPosition"},
    {AnimProperty::Size, "size"},
    {AnimProperty::Scale, "scale"},
    {AnimProperty::Rotation, "rotation"},
    {AnimProperty::Active, "active"},
    {AnimProperty::Color, "color"},
    {AnimProperty::Alpha, "alpha"},
    {AnimProperty::FillAmount, "fillAmount"},
    {AnimProperty::Value, "value"},
}};

// Wording for problem()'s message only; acceptsValueCount() makes the decision, so a change to one
// needs the same change in the other.
std::string_view expectedCounts(AnimProperty p) {
  switch (p) {
    case AnimProperty::Position:
      return "2 or 3";
    case AnimProperty::AnchoredPosition:
    case AnimProperty::Size:
      return "2";
    case AnimProperty::Scale:
    case AnimProperty::Rotation:
      return "1 or 3";
    case AnimProperty::Color:
      return "3 or 4";
    default:
      return "1";
  }
}

}  // namespace

std::optional<AnimProperty> propertyFromName(std::string_view name) {
  for (const auto& [p, n] : kNames)
    if (n == name) return p;
  return std::nullopt;
}

std::string_view propertyName(AnimProperty p) {
  for (const auto& [k, n] : kNames)
    if (k == p) return n;
  return "?";
}

bool acceptsValueCount(AnimProperty p, int count) {
  switch (p) {
    case AnimProperty::Position:
      return count == 2 || count == 3;
    case AnimProperty::AnchoredPosition:
    case AnimProperty::Size:
      return count == 2;
    case AnimProperty::Scale:
    case AnimProperty::Rotation:
      return count == 1 || count == 3;
    case AnimProperty::Color:
      return count == 3 || count == 4;
    default:
      return count == 1;
  }
}

AnimationTrack::AnimationTrack(std::string path, AnimProperty property, std::string valueName)
    : path_(std::move(path)), property_(property), valueName_(std::move(valueName)) {}

AnimationTrack& AnimationTrack::key(float time, float value, Ease ease) {
  return key(Keyframe{time, glm::vec4(value, 0.0f, 0.0f, 0.0f), 1, ease});
}

// Values past the fourth are dropped, but count keeps the full length of the list, so problem()
// can still report a key given five values.
AnimationTrack& AnimationTrack::key(float time, std::initializer_list<float> values, Ease ease) {
  Keyframe k{time, glm::vec4(0.0f), static_cast<int>(values.size()), ease};
  int i = 0;
  for (float v : values)
    if (i < 4) k.value[i++] = v;
  return key(k);
}

AnimationTrack& AnimationTrack::key(Keyframe k) {
  // One value scales uniformly: spread it so that sampling needs no special case.
  if (property_ == AnimProperty::Scale && k.count == 1) k.value = glm::vec4(k.value.x, k.value.x, k.value.x, 0.0f);
  // count stays 1 after the spreading, so problem() still compares keys by the number of values
  // they were given.
  keys_.push_back(k);
  return *this;
}

glm::vec4 AnimationTrack::sample(float time) const {
  if (keys_.empty()) return glm::vec4(0.0f);
  // Written so that a time that is not a number holds the first key: it must never search the keys.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The segment [a, b) holding `time`; with two keys at one time the later one wins from then on.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  // The two returns above leave front < time < back, so next is neither the first key nor the end
  // and both keys exist. It also gives a.time <= time < b.time, so the division below is never by
  // zero, even with two keys at one time.
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const Ease e = property_ == AnimProperty::Active ? Ease::Step : a.ease;
  // With linear easing, keys of 0 at 1 s and 10 at 3 s sampled at 1.5 s give the fraction 0.25 and
  // the value 2.5.
  return glm::mix(a.value, b.value, ease(e, (time - a.time) / (b.time - a.time)));
}

std::string AnimationTrack::problem() const {
  if (keys_.empty()) return "keys: a track needs at least one key";
  for (size_t i = 0; i < keys_.size(); ++i) {
    const Keyframe& k = keys_[i];
    // Tested before the order, since a comparison with NaN is false and would let such a key
    // through.
    if (!std::isfinite(k.time) || k.time < 0)
      return fmt::format("keys[{}].t: a key's time must be a number of seconds from 0 up, not {}", i, k.time);
    if (i > 0 && k.time < keys_[i - 1].time)
      return fmt::format("keys[{}].t: keys must go in time order ({} comes after {})", i, k.time, keys_[i - 1].time);
    if (!acceptsValueCount(property_, k.count))
      return fmt::format("keys[{}].v: a track of {} takes {} values per key, not {}", i, propertyName(property_),
                         expectedCounts(property_), k.count);
    // Needed although each count may be allowed by itself: Position takes 2 or 3, yet count()
    // answers for the whole track from its first key.
    if (k.count != keys_.front().count)
      return fmt::format("keys[{}].v: every key of a track has as many values as the first ({}), not {}", i,
                         keys_.front().count, k.count);
  }
  return {};
}

// The reference points into tracks_, so adding another track may invalidate it; finish a track's
// keys before adding the next.
AnimationTrack& AnimationClip::track(std::string path, AnimProperty property) {
  return tracks_.emplace_back(std::move(path), property);
}

AnimationTrack& AnimationClip::value(std::string path, std::string name) {
  return tracks_.emplace_back(std::move(path), AnimProperty::Value, std::move(name));
}

AnimationClip& AnimationClip::setLength(float seconds) {
  length_ = seconds;
  return *this;
}

// A set length wins even when it is shorter than the last key's time; otherwise the longest track
// decides, and a clip without tracks has length 0.
float AnimationClip::length() const {
  if (length_) return *length_;
  float end = 0.0f;
  for (const auto& t : tracks_) end = std::max(end, t.endTime());
  return end;
}

std::string AnimationClip::problem() const {
  if (length_ && (!std::isfinite(*length_) || *length_ < 0))
    return fmt::format("length: a clip's length must be a number of seconds from 0 up, not {}", *length_);
  for (size_t i = 0; i < tracks_.size(); ++i) {
    const AnimationTrack& t = tracks_[i];
    if (t.property() == AnimProperty::Value && t.valueName().empty())
      return fmt::format("tracks[{}].name: a value track names the component value it sets", i);
    if (std::string p = t.problem(); !p.empty()) return fmt::format("tracks[{}].{}", i, p);
  }
  return {};
}

}  // namespace engine
