#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace toml {
inline namespace v3 {
class table;
}  // namespace v3
}  // namespace toml

namespace engine {

// The designer settings (assets/settings.toml): times, speeds, periods, spacings, identifiers and the
// like, read by scene builders when a scene is built. Keys are dotted paths ("race.maxTime"). A missing
// or mistyped key is logged once and the caller's fallback is used. Every number is checked where it is
// read against its line in the table of ranges (SettingRanges.cpp): one that is not finite or lies
// outside is logged once with its key and range, and the caller's fallback is used; a list with one such
// element counts as missing as a whole. A number with no line in the table is logged when the file is read.
class Settings {
 public:
  explicit Settings(std::filesystem::path file);
  // The settings written in `text`, as if read from `file` (tests and the fuzz target).
  Settings(std::filesystem::path file, std::string_view text);
  ~Settings();

  bool loaded() const { return loaded_; }
  const std::filesystem::path& file() const { return file_; }
  bool has(std::string_view path) const;
  // Every dotted key that holds a value (not a table), in key order.
  std::vector<std::string> keys() const;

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
  void parse(std::string_view text);
  void reportUnranged() const;
  void missing(std::string_view path) const;
  // True when `value` (the list's element `element`, if given) may be read at `path`: finite, within
  // [lowest, highest] (what the type holds) and within the key's range. Otherwise logs once why not, with
  // the caller's fallback when it has one.
  bool inRange(std::string_view path, double value, double lowest, double highest, std::optional<size_t> element,
               std::optional<double> fallback) const;
  bool firstReport(std::string_view path) const;
  std::filesystem::path file_;
  std::unique_ptr<toml::table> table_;
  bool loaded_ = false;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
