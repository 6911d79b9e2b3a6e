/*
 * Implements the object tree: parents own their children, a scene owns its roots, and only a root
 * stores its scene. Moving an object therefore means taking its owning pointer from one list,
 * fixing parent_ and scene_ together, and handing it to another. Changes of active flag or parent
 * are reported to the engine, whose version number makes the cached active state stale. Components
 * are registered with the engine on attach, and destroy() only queues the object there.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(Engine& engine, Scene* scene, std::string name)
    : engine_(&engine), scene_(scene), name_(std::move(name)) {}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
  const uint64_t now = engine_->hierarchyVersion();
  // The cached version starts at 0 and the engine's at 1, so the first call always computes. The
  // recursion also refreshes the ancestors, so siblings asked later stop at their parent.
  if (activeVersion_ != now) {
    activeCached_ = active_ && (!parent_ || parent_->activeInHierarchy());
    activeVersion_ = now;
  }
  return activeCached_;
}

void Object::setActive(bool on) {
  if (on == active_) return;
  active_ = on;
  engine_->hierarchyChanged(on);
}

Scene& Object::scene() const {
  const Object* root = this;
  while (root->parent_) root = root->parent_;
  return *root->scene_;
}

Object& Object::createChild(std::string name) {
  auto child = std::unique_ptr<Object>(new Object(*engine_, nullptr, std::move(name)));
  child->parent_ = this;
  Object& ref = *child;
  children_.push_back(std::move(child));
  return ref;
}

void Object::setParent(Object* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  // Such a move would make a cycle in which the object owns itself and is cut off from the scene.
  if (newParent && (newParent == this || newParent->isDescendantOf(*this))) {
    Log::error("Cannot move '{}' under its own descendant '{}'", path(), newParent->path());
    return;
  }
  // World values and the scene are read before detaching, while the parent chain that yields them
  // is intact.
  const glm::vec3 pos = transform_.position();
  const glm::quat rot = transform_.rotation();
  const glm::vec3 scale = transform_.lossyScale();
  Scene& home = scene();

  std::unique_ptr<Object> self;
  if (parent_) {
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [&](const auto& p) { return p.get() == this; });
    self = std::move(*it);
    sib.erase(it);
  } else {
    self = scene_->takeRoot(*this);
  }
  if (newParent) {
    parent_ = newParent;
    scene_ = nullptr;
    newParent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    scene_ = &home;
    home.adoptRoot(std::move(self));
  }
  // A move under an active parent can make waiting components ready to start, so they are looked
  // at again.
  engine_->hierarchyChanged(true);
  if (keepWorld) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
    // The local scale is the world scale divided by the parent's: a world scale of 2 under a
    // parent of 4 gives 0.5.
    const glm::vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : glm::vec3(1.0f);
    transform_.setLocalScale(scale / parentScale);
  }
}

size_t Object::siblingIndex() const {
  if (!parent_) {
    const auto& roots = scene_->roots();
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i].get() == this) return i;
    return 0;
  }
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return i;
  return 0;
}

void Object::setSiblingIndex(size_t index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  const size_t from = siblingIndex();
  // The index is the final position, counted with the object already taken out, and too large a
  // value means last. In [A, B, C], moving A to 1 gives [B, A, C].
  index = std::min(index, list.size() - 1);
  auto item = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

Object* Object::find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    // Only the first child with a matching name is followed; an empty path returns this object.
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (const auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

std::string Object::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

bool Object::isDescendantOf(const Object& other) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == &other) return true;
  return false;
}

void Object::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  // Runs with the object already set but before registration, so it comes ahead of the created
  // hook.
  raw->attached();
  engine_->registerComponent(raw);
}

void Object::keepAcrossLoads() {
  // After this the object is a root, so scene_ is set and can be used below.
  if (parent_) setParent(nullptr, true);
  Scene& survivors = engine_->scenes().survivors();
  if (scene_ == &survivors) return;
  auto self = scene_->takeRoot(*this);
  scene_ = &survivors;
  survivors.adoptRoot(std::move(self));
}

void Object::destroy() {
  // A second call does nothing, which keeps the object in the queue only once.
  if (destroyPending_) return;
  destroyPending_ = true;
  engine_->queueDestroy(this);
}

}  // namespace engine
