#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestCertificate.h"
#include "tests/support/TestWorld.h"

namespace testsupport {

// The atlasrace-campaign-server program, run as a player would run it for local play: on 127.0.0.1
// with a certificate made for the test, the given codes in a file and its store in a database file,
// the API key from the environment. Started by the constructor (check ok()) and stopped, with
// SIGTERM, by the destructor.
class CampaignServerProcess {
 public:
  CampaignServerProcess(const std::string& apiKey, const std::string& campaignId,
                        const std::vector<std::string>& codes);
  ~CampaignServerProcess();
  CampaignServerProcess(const CampaignServerProcess&) = delete;
  CampaignServerProcess& operator=(const CampaignServerProcess&) = delete;

  bool ok() const { return !address_.empty(); }
  // What went wrong when it is not ok().
  const std::string& error() const { return error_; }
  // The address it printed, https://127.0.0.1:PORT.
  const std::string& address() const { return address_; }
  std::filesystem::path cert() const { return cert_.cert(); }

 private:
  bool readAddress(int fd);

  TempDir dir_;
  TestCertificate cert_;
  pid_t pid_ = -1;
  std::string address_, error_;
};

}  // namespace testsupport
