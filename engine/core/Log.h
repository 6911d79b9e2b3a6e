#pragma once
#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The process log. Every line is kept in memory (for tests and the automation protocol's "log" command,
// which drain it) and echoed to standard error from the echo level up.
class Log {
 public:
  static void write(LogLevel level, std::string message);

  template <class... A>
  static void debug(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void info(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void warning(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void error(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
  }

  // Lines written since the last drain, oldest first; the kept lines are cleared.
  static std::vector<LogEntry> drain();
  // Lines written since the last drain, left in place.
  static const std::vector<LogEntry>& pending();
  static bool contains(std::string_view fragment);
  static void setEchoLevel(LogLevel level);
  static void setEcho(bool on);

  static const char* levelName(LogLevel level);
};

}  // namespace engine
