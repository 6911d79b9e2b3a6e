#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;  // sent in this order
  std::string body;
  // The whole exchange, connection included, ends after this long.
  std::chrono::milliseconds timeout{10000};
  // A PEM file of certificates trusted in addition to the system's (a test server's own); empty for none.
  std::filesystem::path extraCaFile;
};

struct HttpResponse {
  // How the exchange ended: an answer (any status), or why there was none.
  enum class Outcome { Answered, TimedOut, Unreachable, Untrusted, Failed };
  Outcome outcome = Outcome::Failed;
  int status = 0;  // the HTTP status when answered
  std::string body;
  std::string error;  // what went wrong, for the log (never holds the request's headers or body)
};

const char* outcomeName(HttpResponse::Outcome outcome);

// An HTTP client whose exchanges run off the main thread: post() returns at once, and the answer is
// handed to `done` on the main thread, from update(). TLS certificates and host names are always checked.
class HttpClient {
 public:
  using Done = std::function<void(const HttpResponse&)>;
  virtual ~HttpClient() = default;
  virtual void post(HttpRequest request, Done done) = 0;
  // Called by the engine once a frame: runs `done` of every exchange that has ended.
  virtual void update() = 0;
  // Exchanges still under way or waiting for delivery.
  virtual size_t pending() const = 0;
};

}  // namespace engine
