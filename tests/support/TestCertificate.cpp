/*
 * Runs openssl once through the shell to write both PEM files, and reports success only when the
 * command returns 0 and both files exist.
 */
#include "tests/support/TestCertificate.h"

#include <cstdlib>

namespace testsupport {

TestCertificate::TestCertificate() {
  const std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
      "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
      key().string() + "' -out '" + cert().string() + "' >/dev/null 2>&1";
  ok_ = std::system(command.c_str()) == 0 && std::filesystem::exists(cert()) && std::filesystem::exists(key());
}

}  // namespace testsupport
