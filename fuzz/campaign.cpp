// The campaign server's answer to a code: the HTTP status (the input's first two bytes) and the body
// (the rest), read as the game reads them.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/services/campaign/SaleAnswer.h"

namespace {
void require(bool promise) {
  if (!promise) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int status = (data[0] << 8 | data[1]) % 1000;
  const std::string_view body(reinterpret_cast<const char*>(data + 2), size - 2);
  const quorvane::SaleAnswer a = quorvane::readSaleAnswer(status, body);
  // A server error is never read as a result (nor as a credit), whatever its body holds.
  if (status >= 500) require(a.outcome == quorvane::SaleAnswer::Outcome::ServerError);
  return 0;
}
