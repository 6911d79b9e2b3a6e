/*
 * Checks how an HTTP status and a body become one sale outcome, with a result code and an optional
 * transaction id. A single table drives readSaleAnswer, and each row fixes what the pair must
 * give. The status is weighed first for server errors, then the body must be a JSON object with a
 * usable result code.
 */
#include <gtest/gtest.h>

#include "game/services/campaign/SaleAnswer.h"

namespace {

using quorvane::SaleAnswer;
using O = SaleAnswer::Outcome;

TEST(SaleAnswer, TheStatusAndTheBodyDecideTogether) {
  struct Case {
    int status;
    const char* body;
    O outcome;
    int code;
    const char* tx;  // null: none
  };
  // Whole numbers count in several spellings: "105" as text gives 105, 7.0 gives 7, and a numeric
  // transaction id 42 becomes the text "42". A fraction such as 0.5, or 99999999999, which is
  // beyond a 32-bit int, is no result code.
  const Case cases[] = {
      {200, R"({"ResultCode":0,"FirmTransactionId":"T-9"})", O::Result, 0, "T-9"},
      {200, R"({"ResultCode":"105"})", O::Result, 105, nullptr},
      {200, R"({"ResultCode":105})", O::Result, 105, nullptr},
      {200, R"({"ResultCode":-1})", O::Result, -1, nullptr},
      {200, R"({"ResultCode":7.0,"FirmTransactionId":42})", O::Result, 7, "42"},
      {200, R"({"ResultCode":0,"FirmTransactionId":null})", O::Result, 0, nullptr},
      // Other statuses than server errors keep to the body.
      {401, R"({"ResultCode":7})", O::Result, 7, nullptr},
      {401, R"({"message":"Unauthorized"})", O::NoResultCode, 0, nullptr},
      // A server error page that happens to hold a result code credits nothing.
      {500, R"({"ResultCode":0,"FirmTransactionId":"T-1"})", O::ServerError, 0, nullptr},
      {503, "Service Unavailable", O::ServerError, 0, nullptr},
      {200, "<html>hello</html>", O::NotJson, 0, nullptr},
      {200, "[0]", O::NotJson, 0, nullptr},
      {200, "", O::NotJson, 0, nullptr},
      {200, R"({"resultCode":0})", O::NoResultCode, 0, nullptr},
      {200, R"({"ResultCode":"abc"})", O::NoResultCode, 0, nullptr},
      {200, R"({"ResultCode":"10 5"})", O::NoResultCode, 0, nullptr},
      {200, R"({"ResultCode":true})", O::NoResultCode, 0, nullptr},
      {200, R"({"ResultCode":0.5})", O::NoResultCode, 0, nullptr},
      {200, R"({"ResultCode":1e300})", O::NoResultCode, 0, nullptr},
      {200, R"({"ResultCode":99999999999})", O::NoResultCode, 0, nullptr},
  };
  for (const Case& c : cases) {
    const SaleAnswer a = quorvane::readSaleAnswer(c.status, c.body);
    EXPECT_EQ(a.outcome, c.outcome) << c.status << " " << c.body;
    // The code is compared for Result alone; the 0 in the other rows is a filler.
    if (c.outcome == O::Result) {
      EXPECT_EQ(a.resultCode, c.code) << c.body;
    }
    EXPECT_EQ(a.firmTransactionId.has_value(), c.tx != nullptr) << c.body;
    // The check above does not stop the test, so an empty optional must not be dereferenced here.
    if (c.tx && a.firmTransactionId) {
      EXPECT_EQ(*a.firmTransactionId, c.tx);
    }
  }
}

}  // namespace
