#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace engine {

// HttpClient on libcurl: each exchange on a worker thread of its own, TLS verification of the peer and
// of its host name always on, the request's time limit for the whole exchange. Destroying the client
// stops the exchanges under way (their `done` is not called) and waits for the threads.
class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  void post(HttpRequest request, Done done) override;
  void update() override;
  size_t pending() const override;

 private:
  struct Exchange {
    HttpRequest request;
    Done done;
    HttpResponse response;
    std::atomic<bool> finished{false};
    std::thread worker;
  };
  static void perform(Exchange& x, const std::atomic<bool>& stopping);

  std::vector<std::unique_ptr<Exchange>> exchanges_;
  std::atomic<bool> stopping_{false};
};

}  // namespace engine
