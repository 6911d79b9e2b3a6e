// The campaign server's answers to a browser page: the preflight and the answers carry the one allowed
// origin, every other origin (and a server allowing none) gets no cross-origin header at all.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "tests/support/TestCertificate.h"
#include "tools/campaign-server/CampaignServer.h"

namespace {

// The server's options and the client's x-api-key header both use this one value, so a refused
// answer in these tests is never due to a mismatched key.
const std::string kApiKey = "0r1e4cU8hMb9V9f5x3jD1pWo8J2k9d2rD6fLt7E4b6c8eB6yPu2E7b5a6gC2fZz0";
const std::string kPage = "http://127.0.0.1:8080";

// One running campaign server with its own certificate, plus the browser-like requests sent to it.
// The member order matters: the server's initialiser calls options(), which reads the
// certificate's paths, so cert has to be declared, and thereby built, before server.
struct OriginServer {
  explicit OriginServer(std::string allowed) : server(options(std::move(allowed))) {
    server.addCode("ORIGIN-1");
    // Without a usable certificate start() is not called at all and started stays false, which is
    // why each test looks at started before it sends a request.
    started = cert.ok() && server.start();
  }
  campaign::CampaignServer::Options options(std::string allowed) {
    campaign::CampaignServer::Options o;
    o.certFile = cert.cert();
    o.keyFile = cert.key();
    o.apiKey = kApiKey;
    o.campaignId = "spring";
    o.allowedOrigin = std::move(allowed);
    return o;
  }
  // A client that trusts the test's certificate and nothing else beside the system's.
  std::unique_ptr<httplib::SSLClient> client() {
    // Each request gets a client of its own, so no connection or setting carries over from the
    // request before.
    auto c = std::make_unique<httplib::SSLClient>("127.0.0.1", server.port());
    c->set_ca_cert_path(cert.cert().c_str());
    c->enable_server_certificate_verification(true);
    c->set_connection_timeout(5);
    c->set_read_timeout(5);
    return c;
  }
  httplib::Result preflight(const std::string& origin, const std::string& path = "/insert-sale") {
    // Sends what a browser asks before a cross-origin POST with a JSON body and an x-api-key
    // header; both of these make it ask first.
    return client()->Options(path.c_str(), {{"Origin", origin},
                                            {"Access-Control-Request-Method", "POST"},
                                            {"Access-Control-Request-Headers", "content-type,x-api-key"}});
  }
  httplib::Result post(const std::string& origin) {
    const std::string body =
        R"({"campaign_id":"spring","campaign_password":"ORIGIN-1","project_api_key":"k","project_app_id":"a"})";
    // The body redeems the code added in the constructor under the campaign id set in options(),
    // so the sale itself is valid and the Origin header is what the tests vary.
    return client()->Post("/insert-sale", {{"Origin", origin}, {"x-api-key", kApiKey}}, body, "application/json");
  }
  testsupport::TestCertificate cert;
  campaign::CampaignServer server;
  bool started = false;
};

TEST(CampaignServerOrigin, TheAllowedPageGetsItsPreflightAndItsAnswersCarryItsOrigin) {
  OriginServer s(kPage);
  ASSERT_TRUE(s.started) << s.server.error();
  for (const char* path : {"/insert-sale", "/transaction/confirm"}) {
    auto r = s.preflight(kPage, path);
    ASSERT_TRUE(r) << path;
    EXPECT_EQ(r->status, 204) << path;
    EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), kPage) << path;
    EXPECT_EQ(r->get_header_value("Access-Control-Allow-Methods"), "POST") << path;
    // The header is searched name by name, so the order of the list is free, but the lower-case
    // spelling is not.
    const std::string headers = r->get_header_value("Access-Control-Allow-Headers");
    for (const char* h : {"content-type", "x-api-key", "projectappid", "projectapikey"})
      EXPECT_NE(headers.find(h), std::string::npos) << h;
    // Vary tells caches that the answer depends on the Origin header, so an answer made for one
    // page is not reused for another.
    EXPECT_EQ(r->get_header_value("Vary"), "Origin");
  }
  auto r = s.post(kPage);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_NE(r->body.find("\"ResultCode\":0"), std::string::npos) << r->body;
  EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), kPage);
}

TEST(CampaignServerOrigin, OtherOriginsAndAServerAllowingNoneGetNoCrossOriginHeader) {
  struct Case {
    const char* allowed;
    const char* origin;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8080", "http://127.0.0.1:8081"},       // another port
      {"http://127.0.0.1:8080", "https://127.0.0.1:8080"},      // another scheme
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080.evil"},  // a longer name
      {"http://127.0.0.1:8080", "null"},                        // a sandboxed page
      {"", "http://127.0.0.1:8080"},                            // no page allowed
  };
  for (const Case& c : cases) {
    // A new server for each row starts with ORIGIN-1 freshly added, so a redemption in an earlier
    // row cannot change the 200 expected below.
    OriginServer s(c.allowed);
    ASSERT_TRUE(s.started) << s.server.error();
    auto pre = s.preflight(c.origin);
    ASSERT_TRUE(pre) << c.origin;
    EXPECT_EQ(pre->status, 403) << c.origin;
    EXPECT_FALSE(pre->has_header("Access-Control-Allow-Origin")) << c.origin;
    EXPECT_FALSE(pre->has_header("Access-Control-Allow-Headers")) << c.origin;
    // The server still does its work for a caller that is no browser; only the browser's check fails.
    auto post = s.post(c.origin);
    ASSERT_TRUE(post) << c.origin;
    EXPECT_EQ(post->status, 200) << c.origin;
    EXPECT_FALSE(post->has_header("Access-Control-Allow-Origin")) << c.origin;
  }
}

TEST(CampaignServerOrigin, OnlyOneExactOriginCanBeAllowed) {
  struct Case {
    const char* origin;
    bool taken;
  };
  // What is taken is a scheme of http or https and a host, with an optional port. A wildcard, a
  // trailing slash, a path, a missing scheme or host, and a list of two are refused.
  const Case cases[] = {
      {"http://127.0.0.1:8080", true},
      {"https://game.example", true},
      {"http://[::1]:8080", true},
      {"*", false},
      {"https://*.example", false},
      {"https://game.example/", false},
      {"https://game.example/play", false},
      {"game.example", false},
      {"ftp://game.example", false},
      {"https://", false},
      {"https://a.example, https://b.example", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(campaign::CampaignServer::isOrigin(c.origin), c.taken) << c.origin;
    // The same rule has to hold at start-up: a server configured with a refused value does not
    // start, so a bad setting shows at once and not later as failing browser requests.
    OriginServer s(c.origin);
    EXPECT_EQ(s.started, c.taken) << c.origin << ": " << s.server.error();
  }
}

}  // namespace
