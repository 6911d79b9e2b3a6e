/*
 * Keeps values in a flat vector scanned by id; set overwrites a matching entry, so each id occurs
 * once.
 */
#include "engine/render/ShaderValues.h"

namespace engine {

void ShaderValues::set(int id, Value v) {
  for (auto& [key, value] : entries_)
    if (key == id) {
      value = v;
      return;
    }
  entries_.emplace_back(id, v);
}

void ShaderValues::set(std::string_view name, Value v) { set(ShaderProperty::id(name), v); }

// The pointer may dangle once a set adds an entry.
const ShaderValues::Value* ShaderValues::find(int id) const {
  for (const auto& [key, value] : entries_)
    if (key == id) return &value;
  return nullptr;
}

}  // namespace engine
