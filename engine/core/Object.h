#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;
class Scene;
class RectTransform;

// A scene object: a name, a tag, an active flag, a place in the hierarchy, a transform and components.
// Objects are made by a scene (roots), by another object (children) or by copying a template, and are
// removed by destroy() at the end of the frame. A parent owns its children.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool on);

  Object* parent() const { return parent_; }
  // Moves the object under `newParent` (null: to the root of its scene). With keepWorld the world
  // position, rotation and scale stay; otherwise the local values stay.
  void setParent(Object* newParent, bool keepWorld = false);
  size_t childCount() const { return children_.size(); }
  Object* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  size_t siblingIndex() const;
  void setSiblingIndex(size_t i);
  Object& createChild(std::string name);
  // A descendant by a relative path of names joined by "/".
  Object* find(std::string_view path) const;
  // Names joined by "/" from the scene root.
  std::string path() const;
  bool isDescendantOf(const Object& other) const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  RectTransform* rectTransform() const { return rect_; }

  template <class T, class... A>
  T& add(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // This object or the first descendant (depth first) that has a T; inactive ones only when asked.
  template <class T>
  T* getInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = get<T>()) return t;
    for (const auto& ch : children_)
      if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  // Every T on this object and its descendants, depth first.
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& ch : children_) ch->collect(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Engine& engine() const { return *engine_; }
  Scene& scene() const;
  // Keeps this object (moved to the root) when another scene is loaded.
  void keepAcrossLoads();
  bool destroyPending() const { return destroyPending_; }
  // Removes the object and its children at the end of the frame.
  void destroy();
  // Expires when the object is destroyed: handlers bound to an owner check it before they run.
  std::weak_ptr<void> lifetime() const { return lifetime_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class RectTransform;
  Object(Engine& engine, Scene* scene, std::string name);
  void attach(std::unique_ptr<Component> c);

  Engine* engine_;
  Scene* scene_;  // set on roots; children ask their root
  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool destroyPending_ = false;
  // activeInHierarchy() is asked for every component twice a frame; the answer is kept until any
  // object's active flag or parent changes (the engine's hierarchy version moves on).
  mutable uint64_t activeVersion_ = 0;
  mutable bool activeCached_ = true;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{*this};
  RectTransform* rect_ = nullptr;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace engine
