#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace httplib {
class SSLServer;
}

namespace campaign {

// A campaign server of our own, for tests and local play: it redeems one-time codes over HTTPS.
//   POST /insert-sale          {"campaign_id", "campaign_password", "project_api_key", "project_app_id"}
//                              -> {"ResultCode": 0, "FirmTransactionId": "..."} once per code;
//                                 105 when the code was used before, 104 for an unknown code,
//                                 103 for another campaign, 100 for a request it cannot read
//   POST /transaction/confirm  {"firm_transaction_id"} -> {"ResultCode": 0}, or 106 for an unknown one
// Every request must carry the API key in "x-api-key" (401 otherwise). Codes live in SQLite: a code is
// taken by one atomic update, so of any number of requests for one code exactly one succeeds. It
// listens on 127.0.0.1 only. Neither codes nor keys are ever written to its log.
class CampaignServer {
 public:
  struct Options {
    std::filesystem::path certFile, keyFile;  // the TLS certificate (PEM) and its key
    std::filesystem::path database;           // the SQLite file; empty: in memory
    std::string apiKey;                       // what "x-api-key" must hold
    std::string campaignId;
    int port = 0;  // 0: a free port
  };

  explicit CampaignServer(Options options);
  ~CampaignServer();
  CampaignServer(const CampaignServer&) = delete;
  CampaignServer& operator=(const CampaignServer&) = delete;

  // Adds a code (again: no change). False when the store cannot be written.
  bool addCode(const std::string& code);
  // Adds the codes of a file, one per line (blank lines and lines starting with # skipped); the number
  // of lines read, or -1 when the file cannot be read.
  int loadCodes(const std::filesystem::path& file);

  // Opens the store and starts listening on a thread of its own; false with error() when it cannot.
  bool start();
  void stop();
  const std::string& error() const { return error_; }
  int port() const { return port_; }
  // "https://127.0.0.1:PORT"
  std::string address() const;

  // What the store holds (tests).
  int usedCodes();
  int confirmedSales();

 private:
  struct Reply {
    int status;
    std::string body;
  };
  bool openStore();
  Reply insertSale(const std::string& body);
  Reply confirmSale(const std::string& body);
  bool keyMatches(const std::string& given) const;
  int count(const char* sql);

  Options options_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  std::mutex db_mutex_;
  sqlite3* db_ = nullptr;
  int port_ = 0;
  std::string error_;
};

}  // namespace campaign
