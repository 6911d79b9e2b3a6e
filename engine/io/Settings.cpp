#include "engine/io/Settings.h"

#include <toml++/toml.h>

#include "engine/core/Log.h"

namespace engine {

Settings::Settings(std::filesystem::path file) : file_(std::move(file)), table_(std::make_unique<toml::table>()) {
  try {
    *table_ = toml::parse_file(file_.string());
    loaded_ = true;
  } catch (const toml::parse_error& e) {
    Log::error("The settings file {} cannot be read: {} (line {})", file_.string(), e.description(),
               e.source().begin.line);
  }
}

Settings::~Settings() = default;

void Settings::missing(std::string_view path) const {
  if (reported_.count(path)) return;
  reported_.emplace(path);
  Log::warning("The setting '{}' is missing or has the wrong type in {}", path, file_.string());
}

bool Settings::has(std::string_view path) const { return static_cast<bool>(table_->at_path(path)); }

float Settings::getFloat(std::string_view path, float fallback) const {
  if (auto v = table_->at_path(path).value<double>()) return static_cast<float>(*v);
  missing(path);
  return fallback;
}

int Settings::getInt(std::string_view path, int fallback) const {
  if (auto v = table_->at_path(path).value<int64_t>()) return static_cast<int>(*v);
  missing(path);
  return fallback;
}

bool Settings::getBool(std::string_view path, bool fallback) const {
  if (auto v = table_->at_path(path).value<bool>()) return *v;
  missing(path);
  return fallback;
}

std::string Settings::getString(std::string_view path, std::string_view fallback) const {
  if (auto v = table_->at_path(path).value<std::string>()) return *v;
  missing(path);
  return std::string(fallback);
}

namespace {
template <class T>
std::vector<T> numbers(const toml::table& t, std::string_view path, bool& ok) {
  std::vector<T> out;
  const toml::array* arr = t.at_path(path).as_array();
  ok = arr != nullptr;
  if (!arr) return out;
  for (const auto& el : *arr) {
    if (auto v = el.value<T>()) {
      out.push_back(*v);
    } else {
      ok = false;
      return {};
    }
  }
  return out;
}
}  // namespace

std::vector<float> Settings::getFloats(std::string_view path) const {
  bool ok = false;
  auto d = numbers<double>(*table_, path, ok);
  if (!ok) missing(path);
  return {d.begin(), d.end()};
}

std::vector<int> Settings::getInts(std::string_view path) const {
  bool ok = false;
  auto d = numbers<int64_t>(*table_, path, ok);
  if (!ok) missing(path);
  std::vector<int> out;
  for (auto v : d) out.push_back(static_cast<int>(v));
  return out;
}

std::vector<bool> Settings::getBools(std::string_view path) const {
  bool ok = false;
  auto d = numbers<bool>(*table_, path, ok);
  if (!ok) missing(path);
  return d;
}

std::vector<std::string> Settings::getStrings(std::string_view path) const {
  bool ok = false;
  auto d = numbers<std::string>(*table_, path, ok);
  if (!ok) missing(path);
  return d;
}

glm::vec2 Settings::getVec2(std::string_view path, glm::vec2 fallback) const {
  const auto v = getFloats(path);
  if (v.size() != 2) return fallback;
  return {v[0], v[1]};
}

glm::vec3 Settings::getVec3(std::string_view path, glm::vec3 fallback) const {
  const auto v = getFloats(path);
  if (v.size() != 3) return fallback;
  return {v[0], v[1], v[2]};
}

glm::vec4 Settings::getColor(std::string_view path, glm::vec4 fallback) const {
  const auto v = getFloats(path);
  if (v.size() == 3) return {v[0], v[1], v[2], 1.0f};
  if (v.size() != 4) return fallback;
  return {v[0], v[1], v[2], v[3]};
}

template <class T>
void Settings::set(std::string_view path, T value) {
  // Walk (and make) the tables along the dotted path, then put the value at its end.
  toml::table* at = table_.get();
  size_t start = 0;
  for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', start)) {
    const std::string key(path.substr(start, dot - start));
    if (!at->contains(key) || !(*at)[key].is_table()) at->insert_or_assign(key, toml::table{});
    at = (*at)[key].as_table();
    start = dot + 1;
  }
  at->insert_or_assign(std::string(path.substr(start)), value);
}

void Settings::setBool(std::string_view path, bool value) { set(path, value); }
void Settings::setFloat(std::string_view path, float value) { set(path, static_cast<double>(value)); }
void Settings::setInt(std::string_view path, int value) { set(path, static_cast<int64_t>(value)); }
void Settings::setString(std::string_view path, std::string_view value) { set(path, std::string(value)); }

}  // namespace engine
