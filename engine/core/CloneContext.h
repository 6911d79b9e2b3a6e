#pragma once
#include <utility>
#include <vector>

namespace engine {

class Object;
class Component;

// Maps the objects and components of a copied template to their copies.
class CloneContext {
 public:
  Object* map(Object* o) const;
  template <class T>
  T* map(T* c) const {
    if (!c) return nullptr;
    for (const auto& [from, to] : components_)
      if (from == c) return static_cast<T*>(to);
    return c;
  }

 private:
  friend class Engine;
  std::vector<std::pair<const Object*, Object*>> objects_;
  std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace engine
