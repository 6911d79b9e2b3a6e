#include "engine/render/ShaderProperty.h"

#include <map>
#include <vector>

namespace engine {
namespace {

// Names are only ever added, so ids stay valid for the run; ids are the positions in `names`.
struct Registry {
  std::map<std::string, int, std::less<>> ids;
  std::vector<std::string> names;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

int ShaderProperty::id(std::string_view name) {
  Registry& r = registry();
  if (auto it = r.ids.find(name); it != r.ids.end()) return it->second;
  const int id = static_cast<int>(r.names.size());
  r.names.emplace_back(name);
  r.ids.emplace(std::string(name), id);
  return id;
}

const std::string& ShaderProperty::name(int id) {
  static const std::string none;
  const Registry& r = registry();
  return id >= 0 && static_cast<size_t>(id) < r.names.size() ? r.names[static_cast<size_t>(id)] : none;
}

}  // namespace engine
