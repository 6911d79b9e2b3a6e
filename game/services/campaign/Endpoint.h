#pragma once
#include <chrono>
#include <filesystem>
#include <string>

namespace quorvane {

// Where the campaign server is and how to reach it. The API key is a secret: it goes into the
// "x-api-key" header and nowhere else (never into a log line).
struct Endpoint {
  std::string baseUrl;                       // an https:// address; empty: no campaign service
  std::string apiKey;                        // "x-api-key"
  std::filesystem::path extraCaFile;         // trusted beside the system's certificates (a test server's own)
  std::chrono::milliseconds timeout{10000};  // the whole exchange

  bool available() const { return !baseUrl.empty(); }
};

}  // namespace quorvane
