/*
 * Connects an animation track to the object and component it drives, then writes sampled values
 * there. Binding resolves the path once and checks that the needed component exists, so that each
 * later write is a direct cast and assignment. A lifetime token taken at binding time guards the
 * raw object pointer between writes. Tracks that drive a named value are the exception: their
 * component is searched for at the first write.
 */
#include "engine/anim/TrackBinding.h"

#include <fmt/format.h>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool TrackBinding::bind(Object& root, const AnimationTrack& track, std::string& why) {
  // Cleared first, so a failed bind leaves a binding that writes nothing.
  target_ = nullptr;
  component_ = nullptr;
  Object* target = root.find(track.path());  // "" is the root itself
  if (!target) {
    why = fmt::format("there is no object '{}' under '{}'", track.path(), root.path());
    return false;
  }
  // Stays null for properties that live on the object or its transform, and for value tracks, so
  // the check below passes them without a component.
  const char* needs = nullptr;
  switch (track.property()) {
    case AnimProperty::AnchoredPosition:
    case AnimProperty::Size:
      component_ = target->rectTransform();
      needs = "RectTransform";
      break;
    case AnimProperty::Color:
    case AnimProperty::Alpha:
      component_ = target->get<Graphic>();
      needs = "Image or Text";
      break;
    case AnimProperty::FillAmount:
      component_ = target->get<Image>();
      needs = "Image";
      break;
    default:
      break;
  }
  if (needs && !component_) {
    why = fmt::format("'{}' has no {} for its {} track", target->path(), needs, propertyName(track.property()));
    return false;
  }
  target_ = target;
  alive_ = target->lifetime();
  return true;
}

bool TrackBinding::apply(const AnimationTrack& track, const glm::vec4& v) {
  // An unbound or released binding counts as success; false is kept for a value that no component
  // takes.
  if (!target_) return true;
  if (alive_.expired()) {
    target_ = nullptr;
    return true;
  }
  Transform& tf = target_->transform();
  const int n = track.count();
  // The casts below rely on the track having the same property as the one given to bind, since
  // that decided the type behind component_.
  switch (track.property()) {
    case AnimProperty::Position: {
      // A track without three components leaves the current depth alone.
      const float z = n == 3 ? v.z : tf.localPosition().z;
      tf.setLocalPosition({v.x, v.y, z});
      break;
    }
    case AnimProperty::AnchoredPosition:
      static_cast<RectTransform*>(component_)->anchoredPosition = {v.x, v.y};
      break;
    case AnimProperty::Size:
      static_cast<RectTransform*>(component_)->sizeDelta = {v.x, v.y};
      break;
    case AnimProperty::Scale:
      tf.setLocalScale({v.x, v.y, v.z});
      break;
    case AnimProperty::Rotation: {
      if (n == 3) {
        tf.setLocalEulerAngles({v.x, v.y, v.z});
      } else {
        // A single number turns the object about z only; x and y are read back and kept.
        const glm::vec3 e = tf.localEulerAngles();
        tf.setLocalEulerAngles({e.x, e.y, v.x});
      }
      break;
    }
    case AnimProperty::Active:
      // The sample is a float, so 0.5 is the threshold: 0.49 deactivates the object and 0.5
      // activates it.
      target_->setActive(v.x >= 0.5f);
      break;
    case AnimProperty::Color: {
      glm::vec4& c = static_cast<Graphic*>(component_)->color;
      c = n == 4 ? v : glm::vec4(v.x, v.y, v.z, c.a);
      break;
    }
    case AnimProperty::Alpha:
      static_cast<Graphic*>(component_)->color.a = v.x;
      break;
    case AnimProperty::FillAmount:
      static_cast<Image*>(component_)->fillAmount = v.x;
      break;
    case AnimProperty::Value: {
      // Tries the component that took the value last time; if it now refuses, the search below
      // starts over and the first taker in component order wins.
      if (component_ && component_->setAnimatedValue(track.valueName(), v.x)) break;
      component_ = nullptr;
      for (const auto& c : target_->components())
        if (c->setAnimatedValue(track.valueName(), v.x)) {
          component_ = c.get();
          return true;
        }
      // Dropping the target makes later calls return true at the top, so the failure is reported
      // once per bind.
      target_ = nullptr;
      return false;
    }
  }
  return true;
}

}  // namespace engine
