#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace engine {

class Object;
class Engine;
class CloneContext;

// A behaviour or a piece of data attached to a scene object. The engine calls the hooks in the order
// written down in Engine.h: created once all of the object's set-up is done, start before the first frame
// in which the component is active, update every frame while it is active, lateUpdate after the routines,
// destroyed when its object goes away.
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Engine& engine() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Starts a timed routine owned by this component's object; it runs at once up to its first wait and
  // ends, at the latest, when the object is destroyed.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);

  // The name used by the automation protocol's "inspect" command; empty for components that offer none.
  virtual std::string typeName() const { return {}; }
  // Writes the component's fields, for "inspect".
  virtual void inspect(nlohmann::json& out) const;

  // An animation clip sets the named value of this component (a field a designer animates, such as a
  // group's opacity); answers false when the component has no such value.
  virtual bool setAnimatedValue(std::string_view /*property*/, float /*value*/) { return false; }

  // Copies this component for a copy of its object; components that cannot be copied answer null.
  virtual std::unique_ptr<Component> clone() const { return nullptr; }
  // After a copy: points references into the copied template at the matching copies.
  virtual void remap(const CloneContext&) {}

 protected:
  virtual void attached() {}
  virtual void created() {}
  virtual void start() {}
  // The engine stops calling update or lateUpdate on a component that does not override them: the
  // plain versions only note that they were not needed.
  virtual void update() { plainUpdate_ = true; }
  virtual void lateUpdate() { plainLateUpdate_ = true; }
  virtual void destroyed() {}

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool createdDone_ = false;
  bool plainUpdate_ = false;
  bool plainLateUpdate_ = false;
  size_t slot_ = 0;        // position in the engine's component list
  size_t updateSlot_ = 0;  // and in its lists of components to update and late-update
  size_t lateSlot_ = 0;
};

// Base for components that can be copied with their object: the copy is made with the copy constructor.
template <class T>
class ComponentT : public Component {
 public:
  std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

}  // namespace engine
