/*
 * Owns a scene's root objects and passes them in and out as unique_ptrs, so a root has one owner
 * at a time.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

Object& Scene::create(std::string name) {
  auto o = std::unique_ptr<Object>(new Object(*engine_, this, std::move(name)));
  Object& ref = *o;
  // Growing the list moves only the pointers, so the returned reference stays good.
  roots_.push_back(std::move(o));
  return ref;
}

Object* Scene::findRoot(std::string_view name) const {
  for (const auto& r : roots_)
    if (r->name() == name && !r->destroyPending()) return r.get();
  return nullptr;
}

// Matches by address and hands ownership to the caller, keeping the order of the other roots. Null
// when the object is not a root here.
std::unique_ptr<Object> Scene::takeRoot(const Object& o) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &o; });
  if (it == roots_.end()) return nullptr;
  auto out = std::move(*it);
  roots_.erase(it);
  return out;
}

void Scene::adoptRoot(std::unique_ptr<Object> o) { roots_.push_back(std::move(o)); }

}  // namespace engine
