#pragma once
#include <glm/vec4.hpp>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Easing.h"

namespace engine {

// What a track sets on its target object. The number of values a track's keys carry says which part:
//   Position          local position: 3 values, or 2 (x, y; z kept)
//   AnchoredPosition  the RectTransform's anchoredPosition: 2
//   Size              the RectTransform's sizeDelta: 2
//   Scale             local scale: 1 (uniform) or 3
//   Rotation          local Euler angles in degrees: 3, or 1 (z alone; x and y kept)
//   Active            shown (1) or hidden (0): 1; always steps, whatever the ease
//   Color             the Graphic's colour: 4 (r, g, b, a), or 3 (alpha kept)
//   Alpha             the Graphic's opacity: 1
//   FillAmount        the Image's fillAmount: 1
//   Value             a named float of a component on the target (Component::setAnimatedValue): 1
enum class AnimProperty { Position, AnchoredPosition, Size, Scale, Rotation, Active, Color, Alpha, FillAmount, Value };

// The names used in animation files: "position", "anchoredPosition", "size", "scale", "rotation",
// "active", "color", "alpha", "fillAmount", "value".
std::optional<AnimProperty> propertyFromName(std::string_view name);
std::string_view propertyName(AnimProperty p);
// True when keys of `p` may carry `count` values (see the table above).
bool acceptsValueCount(AnimProperty p, int count);

struct Keyframe {
  float time = 0;
  glm::vec4 value{0.0f};
  int count = 1;             // how many of value's components are given
  Ease ease = Ease::Linear;  // of the segment from this key to the next
};

// One property of one object over time. The target is found by a path relative to the animator's
// object: "" for the object itself, "Panel" for a child, "Panel/Icon" deeper down.
class AnimationTrack {
 public:
  AnimationTrack(std::string path, AnimProperty property, std::string valueName = {});

  // Adds a key; keys go in time order (two keys at one time make a jump). One value means a uniform
  // scale for Scale tracks.
  AnimationTrack& key(float time, float value, Ease ease = Ease::Linear);
  AnimationTrack& key(float time, std::initializer_list<float> values, Ease ease = Ease::Linear);
  AnimationTrack& key(Keyframe k);

  const std::string& path() const { return path_; }
  AnimProperty property() const { return property_; }
  const std::string& valueName() const { return valueName_; }
  const std::vector<Keyframe>& keys() const { return keys_; }
  // The values the keys carry (those of the first key).
  int count() const { return keys_.empty() ? 0 : keys_.front().count; }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // The value at `time`: the first key's before it, the last key's after it, eased in between.
  glm::vec4 sample(float time) const;
  // What is wrong with the keys, written as "keys[2].t: ...", or empty.
  std::string problem() const;

 private:
  std::string path_;
  AnimProperty property_;
  std::string valueName_;
  std::vector<Keyframe> keys_;
};

// A set of tracks played together by a state. Its length is the time of its last key unless set.
class AnimationClip {
 public:
  AnimationTrack& track(std::string path, AnimProperty property);
  // A track for the float `name` of a component on the target (a group's "opacity", say).
  AnimationTrack& value(std::string path, std::string name);
  AnimationClip& setLength(float seconds);

  float length() const;
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  // What is wrong with the clip, written as "tracks[0].keys[2].t: ...", or empty.
  std::string problem() const;

 private:
  std::vector<AnimationTrack> tracks_;
  std::optional<float> length_;
};

}  // namespace engine
