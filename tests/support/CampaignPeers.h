#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TestCertificate.h"

namespace httplib {
class SSLServer;
}

// Peers for the campaign client's faults, each on 127.0.0.1 and started and stopped by the test.
namespace testsupport {

// An HTTPS server that gives every request the same answer, after a delay, and keeps what it was sent.
class ScriptedHttpsServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
    bool held = false;  // answers only once release() is called
  };
  struct Received {
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
  };
  ScriptedHttpsServer(const TestCertificate& cert, Answer answer);
  ~ScriptedHttpsServer();
  std::string address() const;
  std::vector<Received> received();
  // Lets held answers go.
  void release();

 private:
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::vector<Received> received_;
  std::condition_variable released_;
  bool open_ = false;
};

// A bare socket that takes connections and never says a word.
class SilentListener {
 public:
  SilentListener();
  ~SilentListener();
  std::string address() const { return "https://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<int> accepted_;
};

// A port that refuses every connection: bound, so no one else takes it, and never listening.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  std::string address() const { return "https://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace testsupport
