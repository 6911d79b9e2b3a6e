/*
 * Maps each way an exchange can end to a short fixed phrase; the final return covers a value
 * outside the enum, so the result is never null.
 */
#include "engine/platform/HttpClient.h"

namespace engine {

const char* outcomeName(HttpResponse::Outcome outcome) {
  switch (outcome) {
    case HttpResponse::Outcome::Answered:
      return "answered";
    case HttpResponse::Outcome::TimedOut:
      return "timed out";
    case HttpResponse::Outcome::Unreachable:
      return "unreachable";
    case HttpResponse::Outcome::Untrusted:
      return "untrusted certificate";
    case HttpResponse::Outcome::Failed:
      return "failed";
  }
  return "failed";
}

}  // namespace engine
