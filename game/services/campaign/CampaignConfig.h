#pragma once
#include <filesystem>
#include <string>

#include "game/services/campaign/Config.h"
#include "game/services/campaign/Endpoint.h"

namespace quorvane {

// Everything the campaign exchange needs that must not live in the repository: the server, its API
// key, the campaign's id and the project credentials. Read from a services file outside the repository
// ($XDG_CONFIG_HOME/atlasrace/services.toml, else ~/.config/atlasrace/services.toml):
//   [campaign]
//   url = "https://..."   key = "..."   campaignId = "..."   projectApiKey = "..."   projectAppId = "..."
//   ca = "/path/to/extra.pem"
// and then from the environment, which wins: ATLASRACE_CAMPAIGN_URL, ATLASRACE_CAMPAIGN_KEY,
// ATLASRACE_CAMPAIGN_ID, ATLASRACE_PROJECT_API_KEY, ATLASRACE_PROJECT_APP_ID, ATLASRACE_CAMPAIGN_CA.
// An address that is not https:// is refused (the key would travel in the clear): no service then.
struct CampaignConfig {
  Endpoint endpoint;
  std::string campaignId;
  Config project;

  static CampaignConfig load();
  // The services file that load() reads.
  static std::filesystem::path defaultFile();
  // From this file (may be missing) and then the environment.
  static CampaignConfig load(const std::filesystem::path& file);
};

}  // namespace quorvane
