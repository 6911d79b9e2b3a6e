/*
 * Classifies the server's reply in stages: HTTP status first, then whether the body is a JSON
 * object, then whether it holds a usable result code. The first stage that fails sets the outcome
 * and a detail text and returns. Only a reply that passes them all gets outcome Result and, if
 * present, a transaction id.
 */
#include "game/services/campaign/SaleAnswer.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace quorvane {
namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Accepts a whole decimal integer with blanks around it: " 105 " gives 105. "105x" stops before
// the end and is refused, "+5" is refused because from_chars takes no plus sign, and a number too
// large for int sets ec.
bool decimal(std::string_view s, int& out) {
  s = trimmed(s);
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

const char* outcomeName(SaleAnswer::Outcome outcome) {
  switch (outcome) {
    case SaleAnswer::Outcome::Result:
      return "result";
    case SaleAnswer::Outcome::TimedOut:
      return "timed out";
    case SaleAnswer::Outcome::Unreachable:
      return "unreachable";
    case SaleAnswer::Outcome::Untrusted:
      return "certificate not trusted";
    case SaleAnswer::Outcome::ServerError:
      return "server error";
    case SaleAnswer::Outcome::NotJson:
      return "not JSON";
    case SaleAnswer::Outcome::NoResultCode:
      return "no result code";
    case SaleAnswer::Outcome::Failed:
      return "failed";
  }
  // Reached only by a value outside the enumerators; the switch has no default, so a compiler can
  // warn when a new one is not handled.
  return "failed";
}

SaleAnswer readSaleAnswer(int status, std::string_view body) {
  SaleAnswer a;
  a.status = status;
  if (status >= 500) {
    a.outcome = SaleAnswer::Outcome::ServerError;
    a.detail = fmt::format("HTTP status {}", status);
    return a;
  }
  // With exceptions turned off, malformed text yields a discarded value, which the next test
  // catches together with valid JSON that is not an object, such as an array.
  const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    a.outcome = SaleAnswer::Outcome::NotJson;
    a.detail = fmt::format("HTTP status {}, a body of {} bytes that is not a JSON object", status, body.size());
    return a;
  }
  auto code = j.find("ResultCode");
  bool ok = false;
  if (code != j.end()) {
    if (code->is_number_integer()) {
      const auto v = code->get<int64_t>();
      ok = v >= INT32_MIN && v <= INT32_MAX;
      a.resultCode = static_cast<int>(v);
    } else if (code->is_number_float()) {
      const double v = code->get<double>();
      // 105.0 passes as 105 and 105.5 is refused. The range is tested before the cast because
      // converting an out-of-range double to int is undefined.
      ok = v >= INT32_MIN && v <= INT32_MAX && v == std::trunc(v);
      if (ok) a.resultCode = static_cast<int>(v);
    } else if (code->is_string()) {
      ok = decimal(code->get_ref<const std::string&>(), a.resultCode);
    }
  }
  if (!ok) {
    a.outcome = SaleAnswer::Outcome::NoResultCode;
    a.detail = code == j.end() ? "the answer has no \"ResultCode\"" : "\"ResultCode\" is not an integer";
    return a;
  }
  a.outcome = SaleAnswer::Outcome::Result;
  // A string is taken without its quotes and any other value as its JSON text, so the number 42
  // becomes "42". A missing or null member leaves the id empty.
  if (auto tx = j.find("FirmTransactionId"); tx != j.end() && !tx->is_null())
    a.firmTransactionId = tx->is_string() ? tx->get<std::string>() : tx->dump();
  return a;
}

}  // namespace quorvane
