/*
 * Keeps log lines in one process-wide buffer until drain() takes them; the echo settings decide
 * only what reaches standard error, not what is kept.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

// At most this many undrained lines are kept; older ones are dropped first so a long run without a
// reader cannot grow without bound.
constexpr size_t kMaxKept = 10000;

struct LogState {
  std::vector<LogEntry> entries;
  LogLevel echoLevel = LogLevel::Info;
  bool echo = true;
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

const char* Log::levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  // Reached only by a value outside the enumeration, such as one cast from an integer.
  return "?";
}

void Log::write(LogLevel level, std::string message) {
  auto& s = state();
  if (s.echo && level >= s.echoLevel) {
    std::fprintf(stderr, "[%s] %s\n", levelName(level), message.c_str());
  }
  // Dropping the oldest 1000 lines at once means the costly shift of the vector happens once per
  // thousand writes, not on each.
  if (s.entries.size() >= kMaxKept) s.entries.erase(s.entries.begin(), s.entries.begin() + kMaxKept / 10);
  s.entries.push_back({level, std::move(message)});
}

std::vector<LogEntry> Log::drain() {
  std::vector<LogEntry> out;
  out.swap(state().entries);
  return out;
}

// The reference is to the live buffer, so later writes and drains show through it.
const std::vector<LogEntry>& Log::pending() { return state().entries; }

bool Log::contains(std::string_view fragment) {
  for (const auto& e : state().entries)
    if (e.message.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::setEchoLevel(LogLevel level) { state().echoLevel = level; }
void Log::setEcho(bool on) { state().echo = on; }

}  // namespace engine
