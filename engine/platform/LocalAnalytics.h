#pragma once
#include <filesystem>
#include <vector>

#include "engine/platform/AnalyticsService.h"

namespace engine {

// Analytics that never leave the machine: every event is one JSON line appended to a file in the data
// folder (none: kept in memory only, for tests). A file that cannot be written is logged once and the
// game goes on.
class LocalAnalytics : public AnalyticsService {
 public:
  explicit LocalAnalytics(std::filesystem::path file = {}) : file_(std::move(file)) {}
  void start() override;
  void event(std::string_view name, const nlohmann::json& fields = nlohmann::json::object()) override;

  bool started() const { return started_; }
  // The events of this run, oldest first.
  const std::vector<nlohmann::json>& events() const { return events_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void append(nlohmann::json line);
  std::filesystem::path file_;
  std::vector<nlohmann::json> events_;
  bool started_ = false;
  bool writeFailed_ = false;
};

}  // namespace engine
