#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace engine {

class AnimationTrack;
class Component;
class Object;

// Where one track writes: the object at the track's path under the animator's object, and the component
// its property lives on. A binding whose object has been destroyed lets go of it and writes nothing.
class TrackBinding {
 public:
  // Finds the target under `root`. False, with the reason in `why`, when the path leads nowhere or the
  // object lacks what the property needs (a RectTransform, a Graphic, an Image).
  bool bind(Object& root, const AnimationTrack& track, std::string& why);
  // Writes the sampled value `v`. False when a value track found no component on its target that takes
  // the value; the binding then writes nothing more.
  bool apply(const AnimationTrack& track, const glm::vec4& v);

 private:
  Object* target_ = nullptr;
  std::weak_ptr<void> alive_;
  // RectTransform, Graphic or Image for the properties that live there; for a value track, the
  // component that took the value (found at the first write).
  Component* component_ = nullptr;
};

}  // namespace engine
