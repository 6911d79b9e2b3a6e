/*
 * Builds the campaign settings in layers: defaults, then the services file, then environment
 * variables, and last the checks on the address. Each layer overwrites only the values it really
 * has. The checks come after both sources, so an address from the environment is held to the same
 * rule as one from the file.
 */
#include "game/services/campaign/CampaignConfig.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

namespace quorvane {
namespace {

// Leaves out as it was when the key is absent; a key that is present but empty does overwrite it.
void fromFile(const engine::Settings& file, const char* key, std::string& out) {
  const std::string path = std::string("campaign.") + key;
  if (file.has(path)) out = file.getString(path);
}

// An empty variable counts as unset, so the environment can replace a value from the file but
// cannot blank it.
void fromEnvironment(const char* name, std::string& out) {
  if (const char* v = std::getenv(name); v && *v) out = v;
}

}  // namespace

std::filesystem::path CampaignConfig::defaultFile() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "atlasrace/services.toml";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".config/atlasrace/services.toml";
  // With neither variable set the path is empty, and load then skips the file and uses the
  // environment alone.
  return {};
}

CampaignConfig CampaignConfig::load() { return load(defaultFile()); }

CampaignConfig CampaignConfig::load(const std::filesystem::path& file) {
  CampaignConfig c;
  std::string ca;
  std::error_code ec;
  // The error_code overload keeps a failing file check from throwing; the file is then treated as
  // missing.
  if (!file.empty() && std::filesystem::is_regular_file(file, ec)) {
    const engine::Settings s(file);
    fromFile(s, "url", c.endpoint.baseUrl);
    fromFile(s, "key", c.endpoint.apiKey);
    fromFile(s, "campaignId", c.campaignId);
    fromFile(s, "projectApiKey", c.project.ProjectApiKey);
    fromFile(s, "projectAppId", c.project.ProjectAppId);
    fromFile(s, "ca", ca);
  }
  fromEnvironment("ATLASRACE_CAMPAIGN_URL", c.endpoint.baseUrl);
  fromEnvironment("ATLASRACE_CAMPAIGN_KEY", c.endpoint.apiKey);
  fromEnvironment("ATLASRACE_CAMPAIGN_ID", c.campaignId);
  fromEnvironment("ATLASRACE_PROJECT_API_KEY", c.project.ProjectApiKey);
  fromEnvironment("ATLASRACE_PROJECT_APP_ID", c.project.ProjectAppId);
  fromEnvironment("ATLASRACE_CAMPAIGN_CA", ca);
  c.endpoint.extraCaFile = ca;
  while (!c.endpoint.baseUrl.empty() && c.endpoint.baseUrl.back() == '/') c.endpoint.baseUrl.pop_back();
  if (!c.endpoint.baseUrl.empty() && c.endpoint.baseUrl.rfind("https://", 0) != 0) {
    engine::Log::error("The campaign server's address must start with https://; campaign codes are switched off");
    c.endpoint.baseUrl.clear();
  }
  if (c.endpoint.available() && c.endpoint.apiKey.empty())
    engine::Log::warning("The campaign server has no API key set; it will refuse every code");
  return c;
}

}  // namespace quorvane
