#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/services/campaign/Endpoint.h"
#include "game/services/campaign/SaleAnswer.h"

namespace engine {
class HttpClient;
}

namespace quorvane {

// The two exchanges with the campaign server. Both return at once; the answer comes to `done` on the
// main thread once the server has answered, or the time limit has run out, or the connection failed.
class Quorvane {
 public:
  using Done = std::function<void(const SaleAnswer&)>;

  // POST /insert-sale: redeems the code `CampaignPassword` of the campaign `CampaignID`.
  static void InsertSale(engine::HttpClient& http, const Endpoint& endpoint, const std::string& CampaignID,
                         const std::string& CampaignPassword, const std::string& ProjectApiKey,
                         const std::string& ProjectAppId, Done done);
  // POST /transaction/confirm: confirms the sale (its id, or null when there is none). `done` gets the
  // outcome of the exchange; the game reads nothing of the answer's body.
  static void ConfirmSale(engine::HttpClient& http, const Endpoint& endpoint,
                          const std::optional<std::string>& firmTransactionId, const std::string& ProjectApiKey,
                          const std::string& ProjectAppId, Done done);

  // The bodies, as they are sent (JSON, one member per line, in this order).
  static std::string insertSaleBody(const std::string& CampaignID, const std::string& CampaignPassword,
                                    const std::string& ProjectApiKey, const std::string& ProjectAppId);
  static std::string confirmSaleBody(const std::optional<std::string>& firmTransactionId);
};

}  // namespace quorvane
