// The browser build's HTTP client: the browser's own fetch, over HTTPS only, with the request's time
// limit for the whole exchange (an AbortController stops it then). The browser checks the server's
// certificate against its own trust and asks the server whether this page's origin may call it; a
// fetch that fails tells a page no more than that, so every such failure counts as unreachable.
//
// The exchanges live in the page (Module.atlasHttp) and are looked at from update(), once a frame, so
// `done` always runs on the game's frame, as on the desktop.
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PlatformHttpClient.h"

namespace {

// The outcomes as the page's side writes them; -1 while the exchange is under way.
constexpr int kUnderWay = -1;
static_assert(static_cast<int>(engine::HttpResponse::Outcome::Answered) == 0 &&
                  static_cast<int>(engine::HttpResponse::Outcome::TimedOut) == 1 &&
                  static_cast<int>(engine::HttpResponse::Outcome::Unreachable) == 2 &&
                  static_cast<int>(engine::HttpResponse::Outcome::Failed) == 4,
              "the page's fetch writes these numbers");
constexpr int kBody = 0;
constexpr int kError = 1;

}  // namespace

// Starts a POST; its number.
EM_JS(int, atlas_http_post,
      (const char* url, const char* headers, const char* body, int bodySize, int timeoutMs, int maxBody), {
        const http = Module.atlasHttp || (Module.atlasHttp = {next : 1, exchanges : new Map()});
        const id = http.next++;
        const x = {outcome : -1, status : 0, body : null, error : "", stop : new AbortController(), timedOut : false};
        http.exchanges.set(id, x);
        const timer = setTimeout(
            function() {
              x.timedOut = true;
              x.stop.abort();
            },
            timeoutMs);
        fetch(UTF8ToString(url), {
          method : "POST",
          headers : new Headers(JSON.parse(UTF8ToString(headers))),
          body : HEAPU8.slice(body, body + bodySize),
          mode : "cors",
          credentials : "omit",
          cache : "no-store",
          redirect : "error",
          signal : x.stop.signal
        })
            .then(function(response) {
              x.status = response.status;
              return response.arrayBuffer();
            })
            .then(function(bytes) {
              if (bytes.byteLength > maxBody) {
                x.error = "the answer is larger than " + maxBody + " bytes";
                x.outcome = 4;
              } else {
                x.body = new Uint8Array(bytes);
                x.outcome = 0;
              }
            })
            .catch(function(e) {
              if (x.timedOut) {
                x.error = "no answer within " + timeoutMs + " ms";
                x.outcome = 1;
              } else {
                x.error = "the browser could not reach the server (" + e.message +
                          "): no connection, a certificate the browser does not trust, or a server that does not " +
                          "let this page call it";
                x.outcome = 2;
              }
            })
            .finally(function() { clearTimeout(timer); });
        return id;
      });

EM_JS(int, atlas_http_outcome, (int id, int* status), {
  const x = Module.atlasHttp.exchanges.get(id);
  if (!x) return 4;
  HEAP32[status >> 2] = x.status;
  return x.outcome;
});

// The size in bytes of the answer's body (kBody) or of the error's text (kError).
EM_JS(int, atlas_http_size, (int id, int which), {
  const x = Module.atlasHttp.exchanges.get(id);
  if (!x) return 0;
  return which == 0 ? (x.body ? x.body.length : 0) : lengthBytesUTF8(x.error);
});

// Copies the body or the error text into `out`, which has room for `size` bytes and a terminating zero.
EM_JS(void, atlas_http_copy, (int id, int which, char* out, int size), {
  const x = Module.atlasHttp.exchanges.get(id);
  if (!x) return;
  if (which == 0) {
    if (x.body) HEAPU8.set(x.body.subarray(0, size), out);
  } else {
    stringToUTF8(x.error, out, size + 1);
  }
});

// Forgets an exchange, stopping it first when it is still under way.
EM_JS(void, atlas_http_forget, (int id), {
  const x = Module.atlasHttp.exchanges.get(id);
  if (!x) return;
  if (x.outcome == -1) x.stop.abort();
  Module.atlasHttp.exchanges.delete(id);
});

namespace engine {
namespace {

std::string text(int id, int which) {
  std::string s(static_cast<size_t>(atlas_http_size(id, which)), '\0');
  if (!s.empty()) atlas_http_copy(id, which, s.data(), static_cast<int>(s.size()));
  return s;
}

class PageHttpClient : public HttpClient {
 public:
  ~PageHttpClient() override {
    for (const Exchange& x : exchanges_) atlas_http_forget(x.id);
  }

  void post(HttpRequest request, Done done) override {
    if (request.url.rfind("https://", 0) != 0) {
      HttpResponse r;
      r.error = "only https:// addresses are reached";
      refused_.push_back({std::move(done), std::move(r)});
      return;
    }
    if (!request.extraCaFile.empty() && !toldAboutCa_) {
      Log::info("The page trusts the certificates its browser trusts; the extra certificate file is not used");
      toldAboutCa_ = true;
    }
    nlohmann::json headers = nlohmann::json::array();
    for (const auto& [name, value] : request.headers) headers.push_back({name, value});
    const int id = atlas_http_post(request.url.c_str(), headers.dump().c_str(), request.body.data(),
                                   static_cast<int>(request.body.size()), static_cast<int>(request.timeout.count()),
                                   static_cast<int>(kMaxResponseBody));
    exchanges_.push_back({id, std::move(done)});
  }

  void update() override {
    if (exchanges_.empty() && refused_.empty()) return;
    std::vector<Ended> ended;
    ended.swap(refused_);
    for (Exchange& x : exchanges_) {
      int status = 0;
      const int outcome = atlas_http_outcome(x.id, &status);
      if (outcome == kUnderWay) continue;
      HttpResponse r;
      r.outcome = static_cast<HttpResponse::Outcome>(outcome);
      if (r.outcome == HttpResponse::Outcome::Answered) {
        r.status = status;
        r.body = text(x.id, kBody);
      } else {
        r.error = text(x.id, kError);
      }
      atlas_http_forget(x.id);
      x.id = 0;
      ended.push_back({std::move(x.done), std::move(r)});
    }
    std::erase_if(exchanges_, [](const Exchange& x) { return x.id == 0; });
    // `done` may post the next exchange; the lists are settled before it runs.
    for (Ended& e : ended)
      if (e.done) e.done(e.response);
  }

  size_t pending() const override { return exchanges_.size() + refused_.size(); }

 private:
  struct Exchange {
    int id;  // the page's number for it; 0 once it has ended
    Done done;
  };
  struct Ended {
    Done done;
    HttpResponse response;
  };
  std::vector<Exchange> exchanges_;
  std::vector<Ended> refused_;  // never sent, answered at the next update()
  bool toldAboutCa_ = false;
};

}  // namespace

std::unique_ptr<HttpClient> makePlatformHttpClient() { return std::make_unique<PageHttpClient>(); }

}  // namespace engine
