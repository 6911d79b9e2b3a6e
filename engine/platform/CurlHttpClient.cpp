/*
 * Runs each HTTPS POST as a blocking libcurl transfer on its own thread and delivers the answer
 * from update(). post() stores the exchange and starts its worker; perform() fills the response,
 * and the finished flag then hands it over. update() takes finished exchanges out of the list,
 * joins their threads and calls `done`. The list has no lock, so post(), update(), pending() and
 * the destructor belong on one thread. Workers share only the stopping_ flag, which makes a
 * running transfer give up.
 */
#include "engine/platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace engine {
namespace {

constexpr size_t kMaxBody = 1 << 20;  // an answer larger than this is cut off as a failure

// libcurl calls this for each chunk that arrives, and any return other than the chunk's size stops
// the transfer. A body of exactly 1048576 bytes still fits; one byte more ends as Failed.
size_t collect(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  const size_t n = size * count;
  if (body->size() + n > kMaxBody) return 0;  // ends the transfer with a write error
  body->append(data, n);
  return n;
}

// A nonzero return aborts the transfer. libcurl calls this even while no data moves, so a stalled
// exchange also notices the stop.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

bool readFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  out += s.str();
  // Keeps the last line of one PEM file from running into the first line of the next.
  out += '\n';
  return true;
}

HttpResponse::Outcome outcomeOf(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return HttpResponse::Outcome::Answered;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpResponse::Outcome::TimedOut;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpResponse::Outcome::Unreachable;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
      return HttpResponse::Outcome::Untrusted;
    // Covers, among others, a body over the limit and a transfer aborted by progress().
    default:
      return HttpResponse::Outcome::Failed;
  }
}

}  // namespace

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

CurlHttpClient::CurlHttpClient() {
  // libcurl's global setup is done once per process, before a worker can exist.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHttpClient::~CurlHttpClient() {
  // Set before the joins, or each join would wait for its transfer to end by itself.
  stopping_ = true;
  for (auto& x : exchanges_)
    if (x->worker.joinable()) x->worker.join();
}

void CurlHttpClient::post(HttpRequest request, Done done) {
  auto x = std::make_unique<Exchange>();
  x->request = std::move(request);
  x->done = std::move(done);
  // The exchange lives on the heap, so this reference stays valid when the vector grows or the
  // pointer moves.
  Exchange& ref = *x;
  exchanges_.push_back(std::move(x));
  ref.worker = std::thread([&ref, this] {
    perform(ref, stopping_);
    // Set last, so update() does not touch a response that is still being written.
    ref.finished = true;
  });
}

void CurlHttpClient::perform(Exchange& x, const std::atomic<bool>& stopping) {
  HttpResponse& r = x.response;
  CURL* curl = curl_easy_init();
  if (!curl) {
    r.error = "the HTTP client could not start";
    return;
  }
  // Zeroed so that an empty text can be told from a message below; it must outlive the transfer,
  // as libcurl writes into it.
  char errorText[CURL_ERROR_SIZE] = {};
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : x.request.headers)
    headers = curl_slist_append(headers, (name + ": " + value).c_str());
  // Zero would switch libcurl's total time limit off.
  const long ms = static_cast<long>(x.request.timeout.count());
  curl_easy_setopt(curl, CURLOPT_URL, x.request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for timeouts, which does not work with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, ms);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, ms);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  // The size must come before the copy, which otherwise stops at the first zero byte of the body.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(x.request.body.size()));
  curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, x.request.body.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
  // Progress calls are off by default; without this line the destructor could not interrupt a
  // transfer.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

  // An extra certificate is trusted beside the system's: both go to the TLS library as one bundle.
  std::string bundle;
  curl_blob blob{};
  bool ready = true;
  if (!x.request.extraCaFile.empty()) {
    const char* systemFile = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CAINFO, &systemFile);
    // The blob takes the place of libcurl's default file, so that file's certificates have to be
    // copied in.
    if (systemFile) readFile(systemFile, bundle);
    if (!readFile(x.request.extraCaFile, bundle)) {
      r.error = "the extra certificate file " + x.request.extraCaFile.string() + " cannot be read";
      // Nothing is sent in this case, but the cleanup at the end still runs.
      ready = false;
    }
    blob.data = bundle.data();
    blob.len = bundle.size();
    // libcurl reads straight from bundle, which must stay unchanged until the transfer is over.
    blob.flags = CURL_BLOB_NOCOPY;
    curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
  }
  if (ready) {
    const CURLcode code = curl_easy_perform(curl);
    r.outcome = outcomeOf(code);
    // A 404 or 500 also arrives here, as an answer with that status.
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
      r.status = static_cast<int>(status);
    } else {
      r.error = errorText[0] ? errorText : curl_easy_strerror(code);
      // Drops a partly received body, so that only an answered exchange carries one.
      r.body.clear();
    }
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
}

void CurlHttpClient::update() {
  if (exchanges_.empty()) return;
  std::vector<std::unique_ptr<Exchange>> ended;
  // Moving leaves null pointers behind, which erase_if then removes. Exchanges that end in the
  // same frame are delivered in the order they were posted.
  for (auto& x : exchanges_)
    if (x->finished) ended.push_back(std::move(x));
  if (ended.empty()) return;
  std::erase_if(exchanges_, [](const auto& x) { return !x; });
  // `done` may post the next exchange; the list is settled before it runs.
  for (auto& x : ended) {
    // Hardly waits, since setting the flag was the worker's last step.
    x->worker.join();
    if (x->done) x->done(x->response);
  }
}

// An exchange whose `done` is running is no longer counted.
size_t CurlHttpClient::pending() const { return exchanges_.size(); }

}  // namespace engine
