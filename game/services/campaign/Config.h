#pragma once
#include <string>
#include <utility>

namespace quorvane {

// The game's project credentials at the campaign partner.
struct Config {
  std::string ProjectApiKey;
  std::string ProjectAppId;

  Config() = default;
  Config(std::string projectApiKey, std::string projectAppId)
      : ProjectApiKey(std::move(projectApiKey)), ProjectAppId(std::move(projectAppId)) {}
};

}  // namespace quorvane
