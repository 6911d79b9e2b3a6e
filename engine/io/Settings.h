#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace toml {
inline namespace v3 {
class table;
}
}  // namespace toml

namespace engine {

// The designer settings (assets/settings.toml): times, speeds, periods, spacings, identifiers and the
// like, read by scene builders when a scene is built. Keys are dotted paths ("race.maxTime"). A missing
// or mistyped key is logged once and the caller's fallback is used.
class Settings {
 public:
  explicit Settings(std::filesystem::path file);
  ~Settings();

  bool loaded() const { return loaded_; }
  const std::filesystem::path& file() const { return file_; }
  bool has(std::string_view path) const;

  float getFloat(std::string_view path, float fallback = 0.0f) const;
  int getInt(std::string_view path, int fallback = 0) const;
  bool getBool(std::string_view path, bool fallback = false) const;
  std::string getString(std::string_view path, std::string_view fallback = {}) const;
  glm::vec2 getVec2(std::string_view path, glm::vec2 fallback = {}) const;
  glm::vec3 getVec3(std::string_view path, glm::vec3 fallback = {}) const;
  glm::vec4 getColor(std::string_view path, glm::vec4 fallback = glm::vec4(1.0f)) const;
  std::vector<float> getFloats(std::string_view path) const;
  std::vector<int> getInts(std::string_view path) const;
  std::vector<bool> getBools(std::string_view path) const;
  std::vector<std::string> getStrings(std::string_view path) const;

  // Changes a value for this run (command-line options such as --pro, and tests).
  void setBool(std::string_view path, bool value);
  void setFloat(std::string_view path, float value);
  void setInt(std::string_view path, int value);
  void setString(std::string_view path, std::string_view value);

 private:
  template <class T>
  void set(std::string_view path, T value);
  void missing(std::string_view path) const;
  std::filesystem::path file_;
  std::unique_ptr<toml::table> table_;
  bool loaded_ = false;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
