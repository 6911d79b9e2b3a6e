/*
 * Spawns the server with its standard output on a pipe and waits for the one line that carries its
 * address. The constructor prepares the certificate, code file, arguments and environment, then
 * spawns and reads; a failure on the way leaves address_ empty, which ok() tests, and puts a
 * reason in error_. The destructor ends the child even when no usable address came.
 */
#include "tests/support/CampaignServerProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

extern char** environ;

namespace testsupport {

namespace {
constexpr auto kStartLimit = std::chrono::seconds(20);  // a loaded machine under the sanitizers is slow
constexpr auto kStopLimit = std::chrono::seconds(10);
}  // namespace

CampaignServerProcess::CampaignServerProcess(const std::string& apiKey, const std::string& campaignId,
                                             const std::vector<std::string>& codes) {
  if (!cert_.ok()) {
    error_ = "no certificate could be made";
    return;
  }
  const std::filesystem::path codeFile = dir_ / "codes.txt";
  {
    // The block closes the stream, so the codes are written out before the child opens the file.
    std::ofstream out(codeFile);
    for (const std::string& c : codes) out << c << '\n';
  }
  int out[2];
  if (::pipe(out) != 0) {
    error_ = std::strerror(errno);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  const std::string program = ATLAS_CAMPAIGN_SERVER;
  const std::vector<std::string> args = {program,
                                         "--cert",
                                         cert_.cert().string(),
                                         "--key",
                                         cert_.key().string(),
                                         "--codes",
                                         codeFile.string(),
                                         "--campaign",
                                         campaignId,
                                         "--db",
                                         (dir_ / "codes.db").string()};
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The key travels in the environment, never on the command line.
  std::vector<std::string> env;
  // The 23 characters compared are the name with its equals sign; an inherited entry is dropped so
  // that the child gets a single one.
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "ATLASRACE_CAMPAIGN_KEY=", 23) != 0) env.emplace_back(*e);
  env.push_back("ATLASRACE_CAMPAIGN_KEY=" + apiKey);
  std::vector<char*> envp;
  // These pointers reach into env's strings, so env must be complete first: growing it could move
  // them.
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    // posix_spawn returns its error number instead of setting errno; pid_ goes back to -1 so that
    // the destructor signals nothing.
    pid_ = -1;
    error_ = "cannot start " + program + ": " + std::strerror(spawned);
  } else if (!readAddress(out[0])) {
    address_.clear();
  }
  ::close(out[0]);
}

bool CampaignServerProcess::readAddress(int fd) {
  const auto end = std::chrono::steady_clock::now() + kStartLimit;
  std::string line;
  while (std::chrono::steady_clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    // Waiting at most 100 ms at a time lets the loop notice the deadline while the server is
    // silent.
    if (::poll(&p, 1, 100) <= 0) continue;
    char c = 0;
    // The parent's write end is closed by now, so a server that exits gives end of file here and
    // the wait ends early.
    if (::read(fd, &c, 1) != 1) {
      error_ = "the server ended before it printed its address";
      return false;
    }
    if (c == '\n') {
      if (line.rfind("https://127.0.0.1:", 0) != 0) {
        error_ = "the server printed \"" + line + "\" instead of its address";
        return false;
      }
      address_ = line;
      return true;
    }
    line += c;
  }
  error_ = "the server printed no address in time";
  return false;
}

CampaignServerProcess::~CampaignServerProcess() {
  // kill() with a pid of -1 would signal every process it may, so without a child nothing is sent.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  const auto end = std::chrono::steady_clock::now() + kStopLimit;
  // waitpid also reaps the child. Members are destroyed only after this body, so the folder
  // outlives the server.
  while (std::chrono::steady_clock::now() < end) {
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

}  // namespace testsupport
