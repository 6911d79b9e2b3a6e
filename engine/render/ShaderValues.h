#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Picture;

// Named values handed to a shader: floats, ints, colours or vectors, matrices and textures. A material
// keeps its own; the render pipeline keeps the global ones every shader sees ("_ViewMatrix",
// "_ClipToView"). Setting a name again replaces its value, whatever its kind was.
class ShaderValues {
 public:
  using Value = std::variant<float, int, glm::vec4, glm::mat4, const Picture*>;

  void set(int id, Value v);
  void set(std::string_view name, Value v);
  const Value* find(int id) const;

  template <class T>
  std::optional<T> get(int id) const {
    if (const Value* v = find(id))
      if (const T* t = std::get_if<T>(v)) return *t;
    return std::nullopt;
  }
  template <class T>
  std::optional<T> get(std::string_view name) const;

  const std::vector<std::pair<int, Value>>& entries() const { return entries_; }
  // The same values set in the same order.
  bool operator==(const ShaderValues&) const = default;

 private:
  std::vector<std::pair<int, Value>> entries_;
};

}  // namespace engine

#include "engine/render/ShaderProperty.h"

template <class T>
std::optional<T> engine::ShaderValues::get(std::string_view name) const {
  return get<T>(ShaderProperty::id(name));
}
