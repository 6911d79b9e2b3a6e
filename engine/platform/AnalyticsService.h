#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// The analytics service: started once, then told about things that happened in the game.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Starts a session; events before it are dropped.
  virtual void start() = 0;
  // Records one event with its fields (no personal data, no secrets).
  virtual void event(std::string_view name, const nlohmann::json& fields = nlohmann::json::object()) = 0;
};

}  // namespace engine
