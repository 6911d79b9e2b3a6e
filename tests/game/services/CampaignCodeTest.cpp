/*
 * Follows a campaign code from the typed text to the credited jokers, over real HTTPS connections
 * on this machine, with peers that accept, refuse, stall or answer badly. CodeGame sets the
 * environment, builds the menu and opens the panel; submit() sends a code and settle() runs frames
 * until the exchange is over. Two clocks are at work: seconds() moves game time, which the
 * cooldown follows, while replies from the network need real time. RecordingHttp replaces the
 * network where only the wording of a request counts, and the last test covers where the settings
 * come from.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/services/CodeInput.h"
#include "game/services/campaign/CampaignConfig.h"
#include "game/services/campaign/Quorvane.h"
#include "tests/support/CampaignPeers.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ServiceWorld.h"
#include "tools/campaign-server/CampaignServer.h"

namespace {

using namespace std::chrono_literals;
using testsupport::ServiceWorld;

// Used for the server's options and for the game's environment alike, so the two sides agree.
const std::string kApiKey = "k3Y3jTh3oT6wEe4X6nJc9eW0rYl9H0vGo0jP6xBm7I9wCb0yM1qXe0T0aHg6vA8a";
const std::string kCampaign = "spring-2026";
const std::string kPanel = "Popups/CodeInput";
const std::string kField = "Popups/CodeInput/Card/CodeField";
// The panel writes its messages into the placeholder, so the outcome of a code is read here, while
// the field itself is emptied after a success.
const std::string kPlaceholder = "Popups/CodeInput/Card/CodeField/Placeholder";
const std::string kSubmit = "Popups/CodeInput/Card/CodeSubmit";
constexpr glm::vec4 kGreen{0, 1, 0, 1};
constexpr glm::vec4 kRed{1, 0, 0, 1};

// Our campaign server on 127.0.0.1 with a few codes, over HTTPS with a certificate made for the test.
struct Server {
  Server() : server(options()) {
    for (const char* code : {"ATLAS-ONE", "ATLAS-TWO", "SHARED"}) server.addCode(code);
    // Without a certificate the server is not started at all. Tests must check `started` before
    // they use the address.
    started = cert.ok() && server.start();
  }
  campaign::CampaignServer::Options options() {
    campaign::CampaignServer::Options o;
    o.certFile = cert.cert();
    o.keyFile = cert.key();
    o.apiKey = kApiKey;
    o.campaignId = kCampaign;
    return o;
  }
  // Has to stay above `server`: members are built in this order, and options() asks for the
  // certificate's files while `server` is being built.
  testsupport::TestCertificate cert;
  campaign::CampaignServer server;
  bool started = false;
};

// The main menu with the code panel, configured through the environment the way a player's machine
// would be, and the panel open.
struct CodeGame {
  // The whole environment is set before the game is created, so that the panel's configuration
  // finds it. An empty `ca` leaves the test's certificate unknown to the client.
  CodeGame(const std::string& url, const std::filesystem::path& ca, bool turkish = false,
           std::chrono::milliseconds timeout = 10s) {
    env.set("XDG_CONFIG_HOME", config.path().string());  // no services file of the machine's
    env.set("ATLASRACE_CAMPAIGN_URL", url);
    env.set("ATLASRACE_CAMPAIGN_KEY", kApiKey);
    env.set("ATLASRACE_CAMPAIGN_ID", kCampaign);
    env.set("ATLASRACE_PROJECT_API_KEY", "project-key-123");
    env.set("ATLASRACE_PROJECT_APP_ID", "atlas-race");
    env.set("ATLASRACE_CAMPAIGN_CA", ca.string());
    ServiceWorld::Setup s = ServiceWorld::Setup::menu();
    s.turkish = turkish;
    game = std::make_unique<ServiceWorld>(s);
    // Written into the live panel, so it must happen before the first code is submitted.
    code().endpoint.timeout = timeout;
    game->tap("Canvas/Buttons/CodeButton");
  }
  atlas::CodeInput& code() { return *game->engine().find(kPanel)->get<atlas::CodeInput>(); }
  engine::Text& placeholder() { return *game->engine().find(kPlaceholder)->get<engine::Text>(); }
  // A count never stored comes back as -1 and so cannot be taken for a stock of 0.
  int joker(const char* key) { return game->engine().prefs().getInt(key, -1); }
  // Types the code and taps the submit button.
  void submit(const std::string& text) {
    // During the cooldown the tap is ignored and the text is merely typed; callers that need an
    // answer must let the cooldown pass first.
    game->ask({{"do", "type"}, {"path", kField}, {"text", text}});
    game->tap(kSubmit);
  }
  // Runs frames, in real time, until the answer is in and every exchange (the confirmation too) is over.
  // The longest frame on the way goes to `longestFrame`.
  bool settle(std::chrono::milliseconds limit = 15s) {
    // Measured on the real clock. The 15 s leave room for a request that runs into the default
    // time limit of 10 s; false means that the exchange never finished.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      const auto t0 = std::chrono::steady_clock::now();
      game->frames(1);
      longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - t0);
      // Both conditions are needed: waiting() ends with the answer to the code, but the
      // confirmation may still be under way in the HTTP client, and a test would then count the
      // confirmed sales too early.
      if (!code().waiting() && game->engine().http().pending() == 0) return true;
      // Gives the network a moment without spinning. It lies outside the measured stretch, so it
      // does not add to `longestFrame`.
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }
  // The game is declared last and so destroyed first, before the temporary folder and the
  // environment it was started with.
  testsupport::ScopedEnv env;
  testsupport::TempDir config;
  std::unique_ptr<ServiceWorld> game;
  std::chrono::steady_clock::duration longestFrame{};
};

TEST(CampaignCode, ASuccessInTurkishCreditsTwentyOfEachJokerOnceAndConfirmsTheSale) {
  Server s;
  ASSERT_TRUE(s.started) << s.server.error();
  CodeGame g(s.server.address(), s.cert.cert(), true);
  g.submit("ATLAS-ONE");
  EXPECT_TRUE(g.code().waiting());
  EXPECT_EQ(g.placeholder().text, "Kodun kontrol ediliyor…");
  EXPECT_FALSE(g.game->find(kSubmit)["interactable"]) << "the panel shows that it waits";
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.placeholder().text, "Kod Başarıyla kullanıldı!");
  EXPECT_EQ(g.placeholder().color, kGreen);
  EXPECT_EQ(g.game->text(kField), "");
  // The player starts with 2 of each joker, and the code adds 20.
  for (const char* key : {"twice", "half", "time"}) EXPECT_EQ(g.joker(key), 22) << key;
  EXPECT_EQ(s.server.usedCodes(), 1);
  EXPECT_EQ(s.server.confirmedSales(), 1) << "the confirmation carried the answer's transaction";
  // Ten more seconds of frames give a second credit the chance to show itself.
  g.game->seconds(10.0f);
  for (const char* key : {"twice", "half", "time"}) EXPECT_EQ(g.joker(key), 22) << "credited once";
}

TEST(CampaignCode, AnswersOfTheServerShowTheirMessagesAndOnlyAcceptedCodesCredit) {
  Server s;
  ASSERT_TRUE(s.started) << s.server.error();
  struct Case {
    std::string typed;
    std::string message;
    glm::vec4 color;
    int jokers;
  };
  // One panel: each submission after the cooldown of the one before.
  CodeGame g(s.server.address(), s.cert.cert());
  // The jokers are a running total on one panel: 2 + 20 = 22 after the accepted code, and still 22
  // after each refusal. An empty code gets the same message as an unknown one.
  for (const Case& c : {Case{"  ATLAS-TWO \t", "Code used successfully!", kGreen, 22},  // trimmed
                        Case{"ATLAS-TWO", "Code is already used!", kRed, 22},
                        Case{"NO-SUCH-CODE", "Code is invalid!", kRed, 22}, Case{"", "Code is invalid!", kRed, 22}}) {
    g.submit(c.typed);
    ASSERT_TRUE(g.settle()) << c.typed;
    EXPECT_EQ(g.placeholder().text, c.message) << '"' << c.typed << '"';
    EXPECT_EQ(g.placeholder().color, c.color) << c.typed;
    EXPECT_EQ(g.joker("twice"), c.jokers) << c.typed;
    // Without this wait the next tap would be ignored, and settle() would return at once with the
    // old message still in place.
    g.game->seconds(atlas::CodeInput::kCooldown);
  }
  EXPECT_EQ(s.server.usedCodes(), 1);
  EXPECT_EQ(s.server.confirmedSales(), 1) << "no confirmation after a refused code";
}

TEST(CampaignCode, RedeemingOneCodeFromAHundredClientsAtOnceSucceedsOnce) {
  Server s;
  ASSERT_TRUE(s.started) << s.server.error();
  engine::CurlHttpClient http;
  quorvane::Endpoint endpoint{s.server.address(), kApiKey, s.cert.cert(), 10s};
  std::map<int, int> results;  // result code -> how many clients got it
  // A loaded machine may drop a few of a hundred connections made in the same instant; those clients
  // never reached the server and try again, as a player would.
  int clients = 100;
  for (int round = 0; round < 3 && clients > 0; ++round) {
    // The callbacks write to this local of the round, so the requests have to be over before the
    // round ends. The loop below waits up to 60 s for that, against a limit of 10 s per request.
    int failed = 0;
    for (int i = 0; i < clients; ++i)
      quorvane::Quorvane::InsertSale(http, endpoint, kCampaign, "SHARED", "p", "a", [&](const quorvane::SaleAnswer& a) {
        if (a.outcome == quorvane::SaleAnswer::Outcome::Result)
          ++results[a.resultCode];
        else
          ++failed;
      });
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (http.pending() > 0 && std::chrono::steady_clock::now() < end) {
      http.update();
      std::this_thread::sleep_for(2ms);
    }
    // Only the clients without a result go again, while `results` adds up over the rounds. With 3
    // failures in the first round, 97 results are kept and 3 requests are sent in the second.
    clients = failed;
  }
  EXPECT_EQ(clients, 0);
  // 0 is the accepted sale and 105 the answer for a code already used, so 1 + 99 accounts for all
  // hundred clients.
  EXPECT_EQ(results[0], 1);
  EXPECT_EQ(results[105], 99);
  // Indexing above would have added a missing key, so the size says only that no third result code
  // turned up.
  EXPECT_EQ(results.size(), 2u) << "no other answer";
  EXPECT_EQ(s.server.usedCodes(), 1);
}

TEST(CampaignCode, ASecondTapWithinTheCooldownIsIgnoredEvenAfterAFailure) {
  testsupport::RefusingPort refusing;
  // The connection is refused before any certificate is exchanged, so no CA file is needed.
  CodeGame g(refusing.address(), {});
  g.submit("ATLAS-ONE");
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.placeholder().text, "The code server cannot be reached. Check your connection.");
  g.game->seconds(3.0f);
  g.submit("ATLAS-ONE");
  EXPECT_FALSE(g.code().waiting()) << "a tap 3 s after the first is ignored";
  EXPECT_EQ(g.game->engine().http().pending(), 0u);
  // 3 + 4.1 = 7.1 s since the first tap. This also shows that the ignored tap did not start the
  // cooldown afresh, or 2.9 s of it would still be left.
  g.game->seconds(4.1f);
  EXPECT_FALSE(g.code().coolingDown());
  g.game->tap(kSubmit);
  // (A refused connection may be answered within the very frame of the tap, so the wait itself can be
  // over already; a new cooldown shows that the code was taken.)
  EXPECT_TRUE(g.code().coolingDown()) << "after 7 s the panel takes a code again";
  ASSERT_TRUE(g.settle());
}

TEST(CampaignCode, TheCooldownHoldsUntilASlowAnswerHasArrived) {
  testsupport::TestCertificate cert;
  ASSERT_TRUE(cert.ok());
  // The last value makes the server keep its answer back until release() is called.
  testsupport::ScriptedHttpsServer slow(cert, {200, R"({"ResultCode":105})", 0ms, true});
  CodeGame g(slow.address(), cert.cert());
  g.submit("ATLAS-ONE");
  // Three seconds more than the cooldown itself, so that only the missing answer can still be
  // holding it.
  g.game->seconds(atlas::CodeInput::kCooldown + 3.0f);
  EXPECT_TRUE(g.code().waiting());
  EXPECT_TRUE(g.code().coolingDown()) << "the cooldown ran out before the answer came";
  slow.release();
  ASSERT_TRUE(g.settle());
  // Lets the panel run its update after the answer, as that is where the cooldown can end.
  g.game->frames(2);
  EXPECT_FALSE(g.code().coolingDown());
  EXPECT_EQ(g.placeholder().text, "Code is already used!");
}

TEST(CampaignCode, FaultsOnTheWayCreditNothingSayWhatHappenedAndNeverStopTheFrames) {
  testsupport::TestCertificate cert;
  ASSERT_TRUE(cert.ok());
  using Answer = testsupport::ScriptedHttpsServer::Answer;
  const std::string unreachable = "The code server cannot be reached. Check your connection.";
  const std::string timedOut = "The code server did not answer in time. Try again later.";
  const std::string serverError = "The code server has a problem. Try again later.";
  const std::string untrusted = "The code server could not be verified, so your code was not sent.";
  struct Case {
    const char* what;
    std::optional<Answer> answer;  // none: the peer below
    std::string message;
    bool trusted = true;
  };
  // The HTTP status outweighs the body: a 500 that carries ResultCode 0 still credits nothing. A
  // well-formed but unknown code such as 7 reads as invalid, not as a fault of the server.
  const Case cases[] = {
      {"HTTP 500 holding a success", Answer{500, R"({"ResultCode":0,"FirmTransactionId":"T"})"}, serverError},
      {"HTTP 500 without JSON", Answer{500, "Internal Server Error"}, serverError},
      {"a body that is not JSON", Answer{200, "<html>welcome</html>"}, serverError},
      {"no ResultCode", Answer{200, R"({"FirmTransactionId":"T"})"}, serverError},
      {"a ResultCode that is no integer", Answer{200, R"({"ResultCode":"zero"})"}, serverError},
      {"a slow answer", Answer{200, R"({"ResultCode":7})", 800ms}, "Code is invalid!"},
      {"a certificate that is not trusted", Answer{200, R"({"ResultCode":0})"}, untrusted, false},
      {"connection refused", std::nullopt, unreachable},
      {"no answer", std::nullopt, timedOut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<testsupport::ScriptedHttpsServer> server;
    std::unique_ptr<testsupport::SilentListener> silent;
    testsupport::RefusingPort refusing;
    std::string url;
    // A case with an answer gets the scripted server. Without one, the expected message picks the
    // peer: a listener that never replies for the timeout, a port that refuses for the rest.
    if (c.answer) {
      server = std::make_unique<testsupport::ScriptedHttpsServer>(cert, *c.answer);
      url = server->address();
    } else if (c.message == timedOut) {
      silent = std::make_unique<testsupport::SilentListener>();
      url = silent->address();
    } else {
      url = refusing.address();
    }
    // The game's own time limit everywhere but where the wait for it is the point.
    const auto limit = c.message == timedOut ? 1500ms : 10000ms;
    // The untrusted case passes no CA file, so the client cannot verify the server. The shorter
    // limit of 1.5 s keeps the silent case quick and well within the time settle() allows.
    CodeGame g(url, c.trusted ? cert.cert() : std::filesystem::path(), false, limit);
    g.submit("ATLAS-ONE");
    ASSERT_TRUE(g.settle());
    EXPECT_EQ(g.placeholder().text, c.message);
    EXPECT_EQ(g.placeholder().color, kRed);
    // 2 is the starting stock, so nothing was added.
    for (const char* key : {"twice", "half", "time"}) EXPECT_EQ(g.joker(key), 2) << key;
    // A frame that waited for the network would take the whole exchange, 800 ms and more.
    EXPECT_LT(g.longestFrame, 50ms);
    // `server` is set here, because the case with the untrusted certificate is one that has an
    // answer.
    if (!c.trusted) {
      EXPECT_TRUE(server->received().empty()) << "nothing was sent to an untrusted server";
    }
  }
}

// An HTTP client that keeps the requests and answers each as the test says.
struct RecordingHttp : engine::HttpClient {
  void post(engine::HttpRequest request, Done done) override {
    // Requests are kept in the order they are posted, together with their callbacks. Nothing is
    // called back until the test picks one by its index.
    requests.push_back({std::move(request), std::move(done)});
  }
  void update() override {}
  size_t pending() const override { return 0; }
  void answer(size_t i, int status, const std::string& body) {
    engine::HttpResponse r;
    r.outcome = engine::HttpResponse::Outcome::Answered;
    r.status = status;
    r.body = body;
    // The callback runs inside this call, so its effect can be checked on the very next line.
    requests[i].second(r);
  }
  std::vector<std::pair<engine::HttpRequest, Done>> requests;
};

TEST(CampaignCode, TheRequestsCarryTheirHeadersInOrderAndTheirBodiesMemberByMember) {
  RecordingHttp http;
  const quorvane::Endpoint endpoint{"https://codes.example", "the-api-key", {}, 10s};
  std::optional<std::string> tx;
  quorvane::Quorvane::InsertSale(http, endpoint, "c-1", "", "pk", "app",
                                 [&](const quorvane::SaleAnswer& a) { tx = a.firmTransactionId; });
  ASSERT_EQ(http.requests.size(), 1u);
  // Refers into the vector, so it is good only until the next post, which may move the entries.
  // The second request is therefore looked up afresh below.
  const engine::HttpRequest& r = http.requests[0].first;
  EXPECT_EQ(r.url, "https://codes.example/insert-sale");
  using H = std::vector<std::pair<std::string, std::string>>;
  // Compared as a list of pairs, so the order of the headers counts and not just their presence.
  // The body is compared character by character, with its indentation and the order of its
  // members.
  EXPECT_EQ(r.headers, (H{{"Content-Type", "application/json"},
                          {"projectAppId", "app"},
                          {"projectApiKey", "pk"},
                          {"x-api-key", "the-api-key"}}));
  EXPECT_EQ(r.body,
            "{\n  \"campaign_id\": \"c-1\",\n  \"campaign_password\": \"\",\n  \"project_api_key\": \"pk\",\n"
            "  \"project_app_id\": \"app\"\n}");
  EXPECT_EQ(r.timeout, 10s);
  http.answer(0, 200, R"({"ResultCode":0})");
  EXPECT_FALSE(tx.has_value());
  // The answer carried no transaction, so `tx` is empty and must be sent as JSON null, neither
  // left out nor written as an empty string.
  quorvane::Quorvane::ConfirmSale(http, endpoint, tx, "pk", "app", [](const quorvane::SaleAnswer&) {});
  EXPECT_EQ(http.requests[1].first.url, "https://codes.example/transaction/confirm");
  EXPECT_EQ(http.requests[1].first.body, "{\n  \"firm_transaction_id\": null\n}");
  EXPECT_EQ(quorvane::Quorvane::confirmSaleBody("T-1"), "{\n  \"firm_transaction_id\": \"T-1\"\n}");
}

TEST(CampaignCode, ASuccessWithoutATransactionStillCreditsAndConfirmsWithNull) {
  testsupport::TestCertificate cert;
  ASSERT_TRUE(cert.ok());
  // The result code comes as the string "0" here and is accepted like the number, whereas a word
  // such as "zero" counts as a server error.
  testsupport::ScriptedHttpsServer server(cert, {200, R"({"ResultCode":"0"})"});
  CodeGame g(server.address(), cert.cert());
  g.submit("ATLAS-ONE");
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.joker("time"), 22);
  const auto got = server.received();
  // The sale and its confirmation, in the order they arrived. The size is asserted first because
  // both entries are indexed below.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].path, "/transaction/confirm");
  EXPECT_EQ(got[1].body, "{\n  \"firm_transaction_id\": null\n}");
  bool keyed = false;
  for (const auto& [name, value] : got[0].headers) keyed = keyed || (name == "x-api-key" && value == kApiKey);
  EXPECT_TRUE(keyed);
}

TEST(CampaignCode, NeitherTheKeysNorTheCodeReachTheLog) {
  Server s;
  ASSERT_TRUE(s.started) << s.server.error();
  // Empties the log after the server has started, so that the search below covers only what the
  // game and the exchange wrote.
  engine::Log::drain();
  CodeGame g(s.server.address(), s.cert.cert());
  g.submit("ATLAS-ONE");
  ASSERT_TRUE(g.settle());
  EXPECT_EQ(g.joker("half"), 22);
  nlohmann::json fields;
  // The fields the panel reports about itself are searched as well, as one text, so that a secret
  // in any of them is found.
  g.code().inspect(fields);
  const std::string dump = fields.dump();
  for (const auto& e : engine::Log::pending())
    for (const std::string& secret : {kApiKey, std::string("project-key-123"), std::string("ATLAS-ONE")})
      EXPECT_EQ(e.message.find(secret), std::string::npos) << e.message;
  for (const std::string& secret : {kApiKey, std::string("project-key-123"), std::string("ATLAS-ONE")})
    EXPECT_EQ(dump.find(secret), std::string::npos) << dump;
}

TEST(CampaignCode, WithoutAServerThePanelSaysTheServiceIsNotAvailable) {
  CodeGame g("", {});
  g.submit("ATLAS-ONE");
  // No settle() is needed: without an address the panel answers at once and no request is made.
  EXPECT_FALSE(g.code().waiting());
  EXPECT_EQ(g.placeholder().text, "Campaign codes are not available right now.");
  EXPECT_EQ(g.placeholder().color, kRed);
  EXPECT_EQ(g.game->engine().http().pending(), 0u);
}

TEST(CampaignConfig, TheEnvironmentWinsOverTheServicesFileAndOnlyHttpsIsTaken) {
  testsupport::TempDir dir;
  std::ofstream(dir / "services.toml") << "[campaign]\nurl = \"https://file.example/\"\nkey = \"file-key\"\n"
                                          "campaignId = \"file-campaign\"\nprojectApiKey = \"pk\"\n"
                                          "projectAppId = \"app\"\nca = \"/etc/extra.pem\"\n";
  testsupport::ScopedEnv env;
  // Variables set to an empty text count as not set, so the values of the file come through. This
  // also keeps settings of the machine out of the test.
  for (const char* n : {"ATLASRACE_CAMPAIGN_URL", "ATLASRACE_CAMPAIGN_KEY", "ATLASRACE_CAMPAIGN_ID",
                        "ATLASRACE_PROJECT_API_KEY", "ATLASRACE_PROJECT_APP_ID", "ATLASRACE_CAMPAIGN_CA"})
    env.set(n, "");
  const auto fromFile = quorvane::CampaignConfig::load(dir / "services.toml");
  // The trailing slash of the file's address is dropped, since the request paths begin with one of
  // their own.
  EXPECT_EQ(fromFile.endpoint.baseUrl, "https://file.example");
  EXPECT_EQ(fromFile.endpoint.apiKey, "file-key");
  EXPECT_EQ(fromFile.campaignId, "file-campaign");
  EXPECT_EQ(fromFile.project.ProjectAppId, "app");
  EXPECT_EQ(fromFile.endpoint.extraCaFile, "/etc/extra.pem");
  EXPECT_EQ(fromFile.endpoint.timeout, 10s);
  env.set("ATLASRACE_CAMPAIGN_KEY", "env-key");
  env.set("ATLASRACE_CAMPAIGN_ID", "env-campaign");
  // The sources are mixed value by value: the key and the campaign now come from the environment,
  // the address still from the file.
  const auto mixed = quorvane::CampaignConfig::load(dir / "services.toml");
  EXPECT_EQ(mixed.endpoint.apiKey, "env-key");
  EXPECT_EQ(mixed.campaignId, "env-campaign");
  EXPECT_EQ(mixed.endpoint.baseUrl, "https://file.example");
  // The plain address replaces the valid one of the file and is then turned down. There is no
  // falling back to the file, so the service counts as unavailable.
  env.set("ATLASRACE_CAMPAIGN_URL", "http://plain.example");
  EXPECT_FALSE(quorvane::CampaignConfig::load(dir / "services.toml").endpoint.available())
      << "the key would travel in the clear";
  // A file that does not exist is no error: load() still returns a configuration, only one without
  // a usable endpoint.
  EXPECT_FALSE(quorvane::CampaignConfig::load(dir / "missing.toml").endpoint.available());
}

}  // namespace
