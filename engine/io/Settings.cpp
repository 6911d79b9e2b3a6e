/*
 * Loads TOML text into one table and hands out typed values by dotted path, with numbers checked
 * before they are narrowed to float or int. The constructors make an empty table and fill it
 * through parse(), which then warns about numbers that no range covers. A getter looks its path up
 * and passes numbers through inRange(); a value that is absent, mistyped or out of range becomes
 * the fallback or an empty list. The setters write into the same table, so later reads check their
 * values too. The const getters share the set of reported paths without a lock.
 */
#include "engine/io/Settings.h"

#include <toml++/toml.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/SettingRanges.h"

namespace engine {
namespace {

// As doubles these limits are exact, so a number can be compared with them before the cast, which
// would be undefined for one that does not fit.
constexpr double kFloatMax = std::numeric_limits<float>::max();
constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kIntMax = std::numeric_limits<int>::max();

// Calls fn(dotted key, node) for every value under `t` that is not a table, in key order.
template <class F>
void walk(const toml::table& t, const std::string& prefix, F&& fn) {
  for (auto&& [k, v] : t) {
    // The empty prefix of the outermost call adds no dot: maxTime in the table race comes out as
    // "race.maxTime".
    const std::string key = prefix.empty() ? std::string(k.str()) : prefix + "." + std::string(k.str());
    // Only tables are entered; a list reaches fn as one value under its own key.
    if (const toml::table* sub = v.as_table())
      walk(*sub, key, fn);
    else
      fn(key, v);
  }
}

bool isNumber(const toml::node& n) { return n.is_integer() || n.is_floating_point(); }

bool holdsNumbers(const toml::node& n) {
  if (isNumber(n)) return true;
  const toml::array* a = n.as_array();
  // An empty list gives no sign of its element type, so it does not count as numbers.
  if (!a || a->empty()) return false;
  for (const auto& el : *a)
    if (!isNumber(el)) return false;
  return true;
}

// The number at `n` when it is whole (an integer, or a float without a fraction), as a double, so that the
// range check sees it as written: toml++ would cut a large float down to an integer unchecked.
std::optional<double> wholeNumber(const toml::node& n) {
  if (auto i = n.value_exact<int64_t>()) return static_cast<double>(*i);
  // 3.0 passes as 3, while 2.5 falls through to nullopt and is treated as a wrong type. Infinity
  // and NaN are let through so that inRange() refuses them and logs the value.
  if (auto d = n.value_exact<double>(); d && (!std::isfinite(*d) || *d == std::floor(*d))) return *d;
  return std::nullopt;
}

// The list at `path` when every element reads as T; `ok` says whether it did.
template <class T>
std::vector<T> listOf(const toml::table& t, std::string_view path, bool& ok) {
  std::vector<T> out;
  const toml::array* arr = t.at_path(path).as_array();
  ok = arr != nullptr;
  if (!arr) return out;
  for (const auto& el : *arr) {
    if (auto v = el.value<T>()) {
      out.push_back(*v);
    } else {
      // One bad element drops those already read. An empty list, by contrast, gives an empty
      // result with `ok` true.
      ok = false;
      return {};
    }
  }
  return out;
}

}  // namespace

// The table exists before the file is opened, so after a failure the getters still work and give
// their fallbacks; loaded_ then stays false.
Settings::Settings(std::filesystem::path file) : file_(std::move(file)), table_(std::make_unique<toml::table>()) {
  std::ifstream in(file_, std::ios::binary);
  if (!in.is_open()) {
    Log::error("The settings file {} cannot be opened", file_.string());
    return;
  }
  parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

Settings::Settings(std::filesystem::path file, std::string_view text)
    : file_(std::move(file)), table_(std::make_unique<toml::table>()) {
  parse(text);
}

void Settings::parse(std::string_view text) {
  try {
    *table_ = toml::parse(text, file_.string());
    loaded_ = true;
  } catch (const toml::parse_error& e) {
    // The parse threw before the assignment, so the table is still empty here.
    Log::error("The settings file {} cannot be read: {} (line {})", file_.string(), e.description(),
               e.source().begin.line);
    return;
  }
  reportUnranged();
}

// Defined here because the header only declares toml::table, and unique_ptr needs the full type to
// delete it.
Settings::~Settings() = default;

void Settings::reportUnranged() const {
  walk(*table_, {}, [&](const std::string& key, const toml::node& v) {
    // Only a warning: inRange() still holds such a number to the limits of its type.
    if (holdsNumbers(v) && !settingRange(key))
      Log::warning("The setting '{}' in {} is a number with no range to check it against", key, file_.string());
  });
}

std::vector<std::string> Settings::keys() const {
  std::vector<std::string> out;
  walk(*table_, {}, [&](const std::string& key, const toml::node&) { out.push_back(key); });
  return out;
}

bool Settings::firstReport(std::string_view path) const {
  // Missing and out-of-range reports share this set, so a path is logged once, for whichever
  // problem comes first.
  if (reported_.count(path)) return false;
  reported_.emplace(path);
  return true;
}

void Settings::missing(std::string_view path) const {
  if (firstReport(path)) Log::warning("The setting '{}' is missing or has the wrong type in {}", path, file_.string());
}

bool Settings::inRange(std::string_view path, double value, double lowest, double highest,
                       std::optional<size_t> element, std::optional<double> fallback) const {
  const SettingRange* r = settingRange(path);
  // The narrower limits win. For getInt("questions.choiceCount") the table gives 2 to 4 and int
  // far more, so lo is 2, hi is 4 and a 5 is refused.
  const double lo = r ? std::max(r->min, lowest) : lowest;
  const double hi = r ? std::min(r->max, highest) : highest;
  if (value >= lo && value <= hi) return true;  // never for a value that is not a number
  // A repeated bad read is still refused; only the message is left out.
  if (!firstReport(path)) return false;
  const std::string what =
      element ? fmt::format("has {:.10g} at [{}]", value, *element) : fmt::format("is {:.10g}", value);
  const std::string instead =
      fallback ? fmt::format("the default {:.10g} is used", *fallback) : std::string("the default is used");
  Log::error("The setting '{}' in {} {}, outside its range {:.10g} to {:.10g}: {}", path, file_.string(), what, lo, hi,
             instead);
  return false;
}

// Also true for a table or a value of another type than the caller expects, and logs nothing.
bool Settings::has(std::string_view path) const { return static_cast<bool>(table_->at_path(path)); }

float Settings::getFloat(std::string_view path, float fallback) const {
  // Read as a double, which also accepts a TOML integer, so that a value too large for a float is
  // caught before the cast.
  const auto v = table_->at_path(path).value<double>();
  if (!v) {
    missing(path);
    return fallback;
  }
  return inRange(path, *v, -kFloatMax, kFloatMax, {}, fallback) ? static_cast<float>(*v) : fallback;
}

int Settings::getInt(std::string_view path, int fallback) const {
  const toml::node* node = table_->at_path(path).node();
  const auto v = node ? wholeNumber(*node) : std::nullopt;
  if (!v) {
    missing(path);
    return fallback;
  }
  return inRange(path, *v, kIntMin, kIntMax, {}, fallback) ? static_cast<int>(*v) : fallback;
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

std::vector<float> Settings::getFloats(std::string_view path) const {
  bool ok = false;
  const auto d = listOf<double>(*table_, path, ok);
  // A missing or mistyped list leaves d empty, so the loop below does not run.
  if (!ok) missing(path);
  std::vector<float> out;
  out.reserve(d.size());
  for (size_t i = 0; i < d.size(); ++i) {
    if (!inRange(path, d[i], -kFloatMax, kFloatMax, i, {})) return {};
    out.push_back(static_cast<float>(d[i]));
  }
  return out;
}

std::vector<int> Settings::getInts(std::string_view path) const {
  std::vector<int> out;
  const toml::array* arr = table_->at_path(path).as_array();
  if (!arr) missing(path);
  for (size_t i = 0; arr && i < arr->size(); ++i) {
    // Checked one by one, so [1, 2.0] reads as 1 and 2, while [1, 2.5] gives an empty list.
    const auto v = wholeNumber(*arr->get(i));
    if (!v) {
      missing(path);
      return {};
    }
    if (!inRange(path, *v, kIntMin, kIntMax, i, {})) return {};
    out.push_back(static_cast<int>(*v));
  }
  return out;
}

std::vector<bool> Settings::getBools(std::string_view path) const {
  bool ok = false;
  auto d = listOf<bool>(*table_, path, ok);
  if (!ok) missing(path);
  return d;
}

std::vector<std::string> Settings::getStrings(std::string_view path) const {
  bool ok = false;
  auto d = listOf<std::string>(*table_, path, ok);
  if (!ok) missing(path);
  return d;
}

glm::vec2 Settings::getVec2(std::string_view path, glm::vec2 fallback) const {
  const auto v = getFloats(path);
  // The empty list that getFloats() gives for a bad element ends up here too, so no vector is ever
  // half filled.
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
  // Three numbers make an opaque colour: [0.2, 0.4, 0.6] gets an alpha of 1.
  if (v.size() == 3) return {v[0], v[1], v[2], 1.0f};
  if (v.size() != 4) return fallback;
  return {v[0], v[1], v[2], v[3]};
}

template <class T>
void Settings::set(std::string_view path, T value) {
  // Walk (and make) the tables along the dotted path, then put the value at its end.
  toml::table* at = table_.get();
  // For "race.camera.flightFov" the loop enters race and then camera, and start ends at 12, where
  // flightFov begins. A path without a dot skips the loop and lands in the root table.
  size_t start = 0;
  for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', start)) {
    const std::string key(path.substr(start, dot - start));
    // A plain value in the way is replaced by an empty table; otherwise as_table() would give null
    // for the next step.
    if (!at->contains(key) || !(*at)[key].is_table()) at->insert_or_assign(key, toml::table{});
    at = (*at)[key].as_table();
    start = dot + 1;
  }
  at->insert_or_assign(std::string(path.substr(start)), value);
}

void Settings::setBool(std::string_view path, bool value) { set(path, value); }
// Widened to double, as setInt() widens to int64_t, because those are the number types a TOML
// table stores.
void Settings::setFloat(std::string_view path, float value) { set(path, static_cast<double>(value)); }
void Settings::setInt(std::string_view path, int value) { set(path, static_cast<int64_t>(value)); }
void Settings::setString(std::string_view path, std::string_view value) { set(path, std::string(value)); }

}  // namespace engine
