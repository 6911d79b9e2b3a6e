// The browser build's HTTP client, for now: the page cannot yet reach the campaign server (that needs
// the browser's fetch, which is still to be built here), so every request ends at once as failed, with
// the reason in the log, and the game carries on as it does when the server cannot be reached.
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PlatformHttpClient.h"

namespace engine {
namespace {

class PageHttpClient : public HttpClient {
 public:
  void post(HttpRequest, Done done) override {
    Log::warning("The page cannot reach servers yet: the request is not sent");
    HttpResponse r;
    r.outcome = HttpResponse::Outcome::Failed;
    r.error = "this browser build has no HTTP client yet";
    ended_.push_back({std::move(done), std::move(r)});
  }
  void update() override {
    std::vector<Ended> now;
    now.swap(ended_);
    for (Ended& e : now)
      if (e.done) e.done(e.response);
  }
  size_t pending() const override { return ended_.size(); }

 private:
  struct Ended {
    Done done;
    HttpResponse response;
  };
  std::vector<Ended> ended_;
};

}  // namespace

std::unique_ptr<HttpClient> makePlatformHttpClient() { return std::make_unique<PageHttpClient>(); }

}  // namespace engine
