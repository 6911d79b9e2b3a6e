#pragma once
#include <filesystem>

#include "tests/support/TestWorld.h"

namespace testsupport {

// A self-signed certificate for 127.0.0.1 and its key, made at run time by the openssl command in a
// folder of its own (gone with the object). Check ok() before use.
class TestCertificate {
 public:
  TestCertificate();
  bool ok() const { return ok_; }
  std::filesystem::path cert() const { return dir_ / "cert.pem"; }
  std::filesystem::path key() const { return dir_ / "key.pem"; }

 private:
  TempDir dir_;
  bool ok_ = false;
};

}  // namespace testsupport
