/*
 * Turns each analytics event into a timestamped JSON object, keeps it in memory and, when a file
 * is set, appends it there; events that arrive before start() are dropped.
 */
#include "engine/platform/LocalAnalytics.h"

#include <chrono>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

void LocalAnalytics::start() {
  if (started_) return;
  started_ = true;
  append({{"event", "session_start"}});
}

void LocalAnalytics::event(std::string_view name, const nlohmann::json& fields) {
  if (!started_) return;
  nlohmann::json line = {{"event", name}};
  if (!fields.empty()) line["fields"] = fields;
  append(std::move(line));
}

void LocalAnalytics::append(nlohmann::json line) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  // The memory copy comes before the file check, so events() stays complete after writeFailed_ has
  // stopped further attempts at the file.
  events_.push_back(line);
  if (file_.empty() || writeFailed_) return;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::app);
  out << line.dump() << '\n';
  if (!out) {
    writeFailed_ = true;
    Log::warning("Analytics cannot be written to {}; they are kept for this run only", file_.string());
  }
}

}  // namespace engine
