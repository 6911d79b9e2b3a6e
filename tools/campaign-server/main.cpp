// atlasrace-campaign-server: the campaign server of our own, for tests and local play.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "tools/campaign-server/CampaignServer.h"

namespace {

const char* kUsage = R"(atlasrace-campaign-server: redeems one-time campaign codes over HTTPS on 127.0.0.1.

  atlasrace-campaign-server --cert FILE --key FILE --codes FILE --campaign ID [--db FILE] [--port N]

  --cert, --key   the TLS certificate and its key (PEM)
  --codes FILE    the codes, one per line (# starts a comment); added to the store, each usable once
  --campaign ID   the campaign the codes belong to
  --db FILE       the SQLite store of codes and sales (default: in memory, gone at exit)
  --port N        the port (default: a free one)

The API key that every request must carry in "x-api-key" comes from the environment,
ATLASRACE_CAMPAIGN_KEY, never from the command line. The server prints its address on the first line
of standard output and runs until it is interrupted.
)";

// A signal handler may do very little, so it just sets this flag and the loop in main() does the
// stopping.
volatile std::sig_atomic_t stopAsked = 0;
void onSignal(int) { stopAsked = 1; }

// Writes to standard error, leaving standard output for the address alone. Callers rely on it not
// returning.
[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "atlasrace-campaign-server: %s\n\n%s", message.c_str(), kUsage);
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  campaign::CampaignServer::Options o;
  std::string codes;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Moves i on to the value, so the loop's own ++i then passes it: with "--port 8443", i goes
    // from the option to 8443 and next to the option after it.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) fail(a + " needs a value");
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--cert") {
      o.certFile = value();
    } else if (a == "--key") {
      o.keyFile = value();
    } else if (a == "--codes") {
      codes = value();
    } else if (a == "--campaign") {
      o.campaignId = value();
    } else if (a == "--db") {
      o.database = value();
    } else if (a == "--port") {
      o.port = std::atoi(value().c_str());
    } else {
      fail("unknown option " + a);
    }
  }
  if (o.certFile.empty() || o.keyFile.empty() || codes.empty() || o.campaignId.empty())
    fail("--cert, --key, --codes and --campaign are needed");
  // A variable that is set but empty counts as missing.
  if (const char* key = std::getenv("ATLASRACE_CAMPAIGN_KEY"); key && *key) o.apiKey = key;
  if (o.apiKey.empty()) fail("set the API key in ATLASRACE_CAMPAIGN_KEY");

  campaign::CampaignServer server(o);
  // The codes go in before the server listens, so the first request already finds them. A result
  // of -1 covers both the file and the store; error() is filled in for the store.
  const int n = server.loadCodes(codes);
  if (n < 0) fail("the codes cannot be read from " + codes + (server.error().empty() ? "" : ": " + server.error()));
  if (!server.start()) fail(server.error());
  // The address is known only after start(), since port 0 lets the system choose. std::endl
  // flushes, so a program reading through a pipe gets the line at once.
  std::cout << server.address() << std::endl;
  std::cerr << "campaign server: " << n << " codes read, listening on " << server.address() << '\n';
  // Until these lines run, either signal has its default effect and ends the process directly.
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  while (!stopAsked) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server.stop();
  return 0;
}
