/*
 * Redeems one-time codes over HTTPS and keeps their state in one SQLite table. A request enters
 * through the route lambda in start(), which checks the key and hands the body to insertSale or
 * confirmSale; these parse it, run an UPDATE and turn the number of changed rows into a result
 * code. The worker threads share one connection, so statements on it run under db_mutex_. The
 * store opens on first use, which lets codes be loaded before start().
 */
#include "tools/campaign-server/CampaignServer.h"

#include <httplib.h>
#include <sqlite3.h>
#include <sys/socket.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>

namespace campaign {
namespace {

using nlohmann::json;

// These travel in the JSON body. kBadRequest goes out with HTTP 400, the others with 200.
constexpr int kAccepted = 0;
constexpr int kBadRequest = 100;
constexpr int kOtherCampaign = 103;
constexpr int kUnknownCode = 104;
constexpr int kAlreadyUsed = 105;
constexpr int kUnknownTransaction = 106;
constexpr int kConnectionQueue = 256;
constexpr size_t kWorkers = 32;

std::string answer(int resultCode) { return json{{"ResultCode", resultCode}}.dump(); }

// Thirty-two hex digits carry 128 random bits. Worker threads share the random device, so the lock
// covers the whole loop.
std::string newTransactionId() {
  static std::mutex m;
  static std::random_device rd;
  std::lock_guard lock(m);
  std::uniform_int_distribution<unsigned> nibble(0, 15);
  std::string id;
  for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[nibble(rd)];
  return id;
}

// The pointer leads into o itself and is valid only while that JSON object lives. A missing key
// and a value of another type both give null.
const std::string* stringMember(const json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

// One statement with text parameters; the number of rows changed, or -1 on an error.
int run(sqlite3* db, const char* sql, std::initializer_list<const std::string*> params) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return -1;
  int i = 1;
  // SQLite numbers parameters from 1, so the first pointer in the list fills ?1. SQLITE_TRANSIENT
  // makes SQLite take its own copy of the text.
  for (const std::string* p : params)
    sqlite3_bind_text(st, i++, p->c_str(), static_cast<int>(p->size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(st);
  sqlite3_finalize(st);
  // A statement that matches no row gives 0, not an error; so does INSERT OR IGNORE for a code
  // already present, which is why addCode accepts 0.
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? sqlite3_changes(db) : -1;
}

bool exists(sqlite3* db, const char* sql, const std::string& param) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
  sqlite3_bind_text(st, 1, param.c_str(), static_cast<int>(param.size()), SQLITE_TRANSIENT);
  const bool found = sqlite3_step(st) == SQLITE_ROW;
  sqlite3_finalize(st);
  return found;
}

}  // namespace

CampaignServer::CampaignServer(Options options) : options_(std::move(options)) {}

// Handlers use db_ until the server has stopped, so the connection is closed last.
CampaignServer::~CampaignServer() {
  stop();
  if (db_) sqlite3_close(db_);
}

// The caller holds db_mutex_. The connection stays open between calls, which an in-memory store
// depends on: its tables vanish when the connection closes.
bool CampaignServer::openStore() {
  if (db_) return true;
  const std::string name = options_.database.empty() ? ":memory:" : options_.database.string();
  if (sqlite3_open(name.c_str(), &db_) != SQLITE_OK) {
    error_ = "the code store " + name + " cannot be opened";
    return false;
  }
  sqlite3_busy_timeout(db_, 5000);
  // IF NOT EXISTS keeps the codes of an earlier run with their marks. UNIQUE still allows many
  // unused codes, since SQLite treats their NULL transaction ids as distinct.
  const char* schema =
      "PRAGMA journal_mode=WAL;"
      "CREATE TABLE IF NOT EXISTS codes (code TEXT PRIMARY KEY, used INTEGER NOT NULL DEFAULT 0,"
      " transaction_id TEXT UNIQUE, confirmed INTEGER NOT NULL DEFAULT 0);";
  if (sqlite3_exec(db_, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    error_ = "the code store " + name + " cannot be set up";
    return false;
  }
  return true;
}

bool CampaignServer::addCode(const std::string& code) {
  std::lock_guard lock(db_mutex_);
  return openStore() && run(db_, "INSERT OR IGNORE INTO codes (code) VALUES (?1)", {&code}) >= 0;
}

// addCode locks db_mutex_ for each code, so the caller must not hold it. A failure part-way
// returns -1 but keeps the codes already added. Repeats are counted too: the lines A, #x, A give
// 2, with one row stored.
int CampaignServer::loadCodes(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return -1;
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    if (!addCode(line.substr(start))) return -1;
    ++n;
  }
  return n;
}

bool CampaignServer::keyMatches(const std::string& given) const {
  // The same time whatever the first wrong letter, so the key cannot be guessed letter by letter.
  const std::string& want = options_.apiKey;
  if (want.empty()) return false;
  // Differences are only ORed in, so the 1 set for unequal lengths stays: "ab" given for "abc"
  // fails whatever its letters.
  unsigned char diff = given.size() == want.size() ? 0 : 1;
  for (size_t i = 0; i < want.size(); ++i)
    diff |= static_cast<unsigned char>(want[i] ^ (i < given.size() ? given[i] : 0));
  return diff == 0;
}

CampaignServer::Reply CampaignServer::insertSale(const std::string& body) {
  const json request = json::parse(body, nullptr, false);
  if (request.is_discarded() || !request.is_object()) return {400, answer(kBadRequest)};
  const std::string* campaign = stringMember(request, "campaign_id");
  const std::string* code = stringMember(request, "campaign_password");
  if (!campaign || !code || !stringMember(request, "project_api_key") || !stringMember(request, "project_app_id"))
    return {400, answer(kBadRequest)};
  // The campaign is compared before the store is touched, so a request for another campaign leaves
  // the code unspent.
  if (*campaign != options_.campaignId) return {200, answer(kOtherCampaign)};
  const std::string tx = newTransactionId();
  std::lock_guard lock(db_mutex_);
  // Having used = 0 in the WHERE joins check and claim: the first request for a code changes 1
  // row, the second changes 0. The code is the primary key, so the count cannot exceed 1.
  const int taken =
      run(db_, "UPDATE codes SET used = 1, transaction_id = ?2 WHERE code = ?1 AND used = 0", {code, &tx});
  if (taken < 0) return {500, R"({"message":"the code store failed"})"};
  if (taken == 1) return {200, json{{"ResultCode", kAccepted}, {"FirmTransactionId", tx}}.dump()};
  // No row changed, so a lookup under the same lock tells a spent code from one that was never
  // added.
  return {200, answer(exists(db_, "SELECT 1 FROM codes WHERE code = ?1", *code) ? kAlreadyUsed : kUnknownCode)};
}

// Confirming twice succeeds twice, because SQLite counts a matched row even when its value stays
// the same. Codes not yet sold have a NULL transaction id, which equals no text.
CampaignServer::Reply CampaignServer::confirmSale(const std::string& body) {
  const json request = json::parse(body, nullptr, false);
  if (request.is_discarded() || !request.is_object()) return {400, answer(kBadRequest)};
  const std::string* tx = stringMember(request, "firm_transaction_id");
  if (!tx) return {200, answer(kUnknownTransaction)};
  std::lock_guard lock(db_mutex_);
  const int confirmed = run(db_, "UPDATE codes SET confirmed = 1 WHERE transaction_id = ?1", {tx});
  if (confirmed < 0) return {500, R"({"message":"the code store failed"})"};
  return {200, answer(confirmed == 1 ? kAccepted : kUnknownTransaction)};
}

bool CampaignServer::start() {
  {
    // The lock ends with this block, before any handler can need it.
    std::lock_guard lock(db_mutex_);
    if (!openStore()) return false;
  }
  server_ = std::make_unique<httplib::SSLServer>(options_.certFile.c_str(), options_.keyFile.c_str());
  if (!server_->is_valid()) {
    error_ = "the certificate or its key cannot be read";
    return false;
  }
  auto route = [this](const char* path, Reply (CampaignServer::*handle)(const std::string&)) {
    server_->Post(path, [this, path, handle](const httplib::Request& req, httplib::Response& res) {
      // The 401 stands unless the key matches, so the body is not parsed for a caller without it.
      Reply reply{401, R"({"message":"Unauthorized"})"};
      if (keyMatches(req.get_header_value("x-api-key"))) reply = (this->*handle)(req.body);
      std::cerr << "campaign server: " << path << " -> " << reply.status << '\n';
      res.status = reply.status;
      res.set_content(reply.body, "application/json");
    });
  };
  // The library listens with a queue of 5 connections; a crowd of players redeeming at once needs more.
  // The socket is caught as it is made and listened on again, with a longer queue, once it is bound.
  int listening = -1;
  server_->set_socket_options([&listening](socket_t fd) {
    // This callback replaces the library's own, so the default options have to be applied here.
    httplib::default_socket_options(fd);
    listening = fd;
  });
  server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  route("/insert-sale", &CampaignServer::insertSale);
  route("/transaction/confirm", &CampaignServer::confirmSale);
  if (options_.port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else {
    port_ = server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1;
  }
  if (port_ <= 0) {
    error_ = "127.0.0.1 cannot be bound";
    return false;
  }
  if (listening >= 0) ::listen(listening, kConnectionQueue);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Until the loop runs, a stop would not reach it.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return true;
}

// Safe to repeat: after the first call server_ is null. The thread is joined before the reset
// because its loop runs inside that object.
void CampaignServer::stop() {
  if (!server_) return;
  server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

std::string CampaignServer::address() const { return "https://127.0.0.1:" + std::to_string(port_); }

// Takes db_mutex_ itself, so it must not be called with the lock held. An empty table gives 0; -1
// means the store or the query failed.
int CampaignServer::count(const char* sql) {
  std::lock_guard lock(db_mutex_);
  sqlite3_stmt* st = nullptr;
  if (!openStore() || sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) return -1;
  const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
  sqlite3_finalize(st);
  return n;
}

int CampaignServer::usedCodes() { return count("SELECT COUNT(*) FROM codes WHERE used = 1"); }
int CampaignServer::confirmedSales() { return count("SELECT COUNT(*) FROM codes WHERE confirmed = 1"); }

}  // namespace campaign
