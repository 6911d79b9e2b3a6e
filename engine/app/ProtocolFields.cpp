/*
 * Turns fields of one JSON request into checked C++ values: field() proves that the key is there,
 * the typed readers test the JSON type on top of it, and the bounded ones narrow that further.
 */
#include "engine/app/ProtocolFields.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {
using nlohmann::json;

const json& field(const json& r, const char* name) {
  // Indexing a const json with an absent key is undefined, so contains() has to come first.
  if (!r.contains(name)) throw BadRequest(fmt::format("missing \"{}\"", name));
  return r[name];
}

std::string stringField(const json& r, const char* name) {
  const json& v = field(r, name);
  if (!v.is_string()) throw BadRequest(fmt::format("\"{}\" must be a string", name));
  return v.get<std::string>();
}

std::string nameField(const json& r, const char* name) {
  std::string s = stringField(r, name);
  if (s.empty()) throw BadRequest(fmt::format("\"{}\" must not be empty", name));
  return s;
}

std::string pathField(const json& r, const char* name) {
  std::string s = stringField(r, name);
  if (s.find('\0') != std::string::npos) throw BadRequest(fmt::format("\"{}\" must not hold a NUL character", name));
  return s;
}

double numberField(const json& r, const char* name) {
  const json& v = field(r, name);
  if (!v.is_number()) throw BadRequest(fmt::format("\"{}\" must be a number", name));
  return v.get<double>();
}

double numberField(const json& r, const char* name, double lowest, double highest) {
  const double v = numberField(r, name);
  // Negating the in-range test also refuses NaN, which fails both comparisons.
  if (!(v >= lowest && v <= highest))
    throw BadRequest(fmt::format("\"{}\" must be a number from {:.10g} to {:.10g}", name, lowest, highest));
  return v;
}

int wholeNumberField(const json& r, const char* name, int lowest, int highest) {
  const double v = numberField(r, name);
  // The range is checked before the cast because a double outside int has no defined conversion;
  // 3.0 passes as 3, 3.5 is refused.
  if (!(v >= lowest && v <= highest) || v != std::floor(v))
    throw BadRequest(fmt::format("\"{}\" must be a whole number from {} to {}", name, lowest, highest));
  return static_cast<int>(v);
}

}  // namespace engine
