/*
 * Local network peers for tests: one answers HTTPS requests from a script, one accepts connections
 * and stays silent, and one refuses them. Each takes a free loopback port, so tests can run side
 * by side. The first two work on a thread of their own, which their destructors stop and join
 * before the object goes.
 */
#include "tests/support/CampaignPeers.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {
namespace {

// A socket bound to 127.0.0.1 on a free port; its port in `port`.
int boundSocket(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, which `getsockname` then reports.
  a.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  port = ntohs(a.sin_port);
  return fd;
}

}  // namespace

ScriptedHttpsServer::ScriptedHttpsServer(const TestCertificate& cert, Answer answer)
    : server_(std::make_unique<httplib::SSLServer>(cert.cert().c_str(), cert.key().c_str())) {
  server_->Post(".*", [this, answer](const httplib::Request& req, httplib::Response& res) {
    {
      // Recorded before any delay or hold, so a test can see a request whose answer is still
      // pending. The lock ends before the sleep.
      std::lock_guard lock(mutex_);
      Received r{req.path, {}, req.body};
      for (const auto& [name, value] : req.headers) r.headers.push_back({name, value});
      received_.push_back(std::move(r));
    }
    std::this_thread::sleep_for(answer.delay);
    if (answer.held) {
      std::unique_lock lock(mutex_);
      released_.wait(lock, [this] { return open_; });
    }
    res.status = answer.status;
    res.set_content(answer.body, "application/json");
  });
  // Binding before the thread starts makes the port known by the time the constructor returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

ScriptedHttpsServer::~ScriptedHttpsServer() {
  // Held answers must be let go first, or their handlers would wait for ever and the join would
  // hang.
  release();
  server_->stop();
  thread_.join();
}

std::string ScriptedHttpsServer::address() const { return "https://127.0.0.1:" + std::to_string(port_); }

void ScriptedHttpsServer::release() {
  {
    std::lock_guard lock(mutex_);
    open_ = true;
  }
  released_.notify_all();
}

std::vector<ScriptedHttpsServer::Received> ScriptedHttpsServer::received() {
  std::lock_guard lock(mutex_);
  return received_;
}

SilentListener::SilentListener() {
  fd_ = boundSocket(port_);
  ::listen(fd_, 16);
  thread_ = std::thread([this] {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The 50 ms limit lets the loop notice `stop_` even when nobody connects.
      if (::poll(&p, 1, 50) > 0) accepted_.push_back(::accept(fd_, nullptr, nullptr));
    }
  });
}

SilentListener::~SilentListener() {
  stop_ = true;
  thread_.join();
  for (int c : accepted_) ::close(c);
  ::close(fd_);
}

// Bound but not listening: connections are refused while the port stays reserved.
RefusingPort::RefusingPort() : fd_(boundSocket(port_)) {}
RefusingPort::~RefusingPort() { ::close(fd_); }

}  // namespace testsupport
