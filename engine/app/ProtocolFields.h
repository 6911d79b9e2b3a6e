#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine {

// A request of the automation protocol that cannot be carried out; the message is the "error" answer.
struct BadRequest : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// Reading the fields of one request. Each throws a BadRequest that names the field when it is missing or
// holds what the game cannot take, so that no command runs on a value it cannot represent.

// The field itself, whatever it holds.
const nlohmann::json& field(const nlohmann::json& r, const char* name);
// Any text.
std::string stringField(const nlohmann::json& r, const char* name);
// A text that names something (a component, a key): not empty.
std::string nameField(const nlohmann::json& r, const char* name);
// A file or object path: a text without NUL characters, which would cut a file name short.
std::string pathField(const nlohmann::json& r, const char* name);
// Any number.
double numberField(const nlohmann::json& r, const char* name);
// A number from `lowest` to `highest`.
double numberField(const nlohmann::json& r, const char* name, double lowest, double highest);
// A whole number from `lowest` to `highest`.
int wholeNumberField(const nlohmann::json& r, const char* name, int lowest, int highest);

}  // namespace engine
