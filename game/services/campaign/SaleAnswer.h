#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// What came of an exchange with the campaign server.
struct SaleAnswer {
  enum class Outcome {
    Result,        // the server answered with a result code
    TimedOut,      // no answer within the time limit
    Unreachable,   // no connection
    Untrusted,     // the server's certificate is not trusted: nothing was sent
    ServerError,   // an HTTP status of 500 or above, whatever the body says
    NotJson,       // the body is not a JSON object
    NoResultCode,  // "ResultCode" is missing or not an integer
    Failed         // anything else on the way
  };
  Outcome outcome = Outcome::Failed;
  int resultCode = 0;                            // with Result
  std::optional<std::string> firmTransactionId;  // "FirmTransactionId" as text, when there is one
  int status = 0;                                // the HTTP status, when answered
  std::string detail;                            // what went wrong, for the log

  static constexpr int kAccepted = 0;
  static constexpr int kAlreadyUsed = 105;
};

// Reads an answer of the insert-sale request. A status of 500 or above is a server error whatever the
// body holds; otherwise the body alone counts: a JSON object whose "ResultCode" is an integer, as a JSON
// number or as a string of decimal digits.
SaleAnswer readSaleAnswer(int status, std::string_view body);

const char* outcomeName(SaleAnswer::Outcome outcome);

}  // namespace quorvane
