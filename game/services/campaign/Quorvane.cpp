/*
 * Turns the two campaign calls into HTTP posts and the replies into SaleAnswer values. InsertSale
 * and ConfirmSale each build a JSON body and pass it to send, which adds the shared headers,
 * timeout and certificate file. When the client calls back, an answered request goes to
 * readSaleAnswer and a failed one to transportFailure, so done receives the same type either way.
 */
#include "game/services/campaign/Quorvane.h"

#include <nlohmann/json.hpp>

#include "engine/platform/HttpClient.h"

namespace quorvane {
namespace {

// Maps a request that got no answer. status and resultCode keep their default 0, which is also
// kAccepted, so a caller must look at outcome before resultCode.
SaleAnswer transportFailure(const engine::HttpResponse& r) {
  SaleAnswer a;
  switch (r.outcome) {
    case engine::HttpResponse::Outcome::TimedOut:
      a.outcome = SaleAnswer::Outcome::TimedOut;
      break;
    case engine::HttpResponse::Outcome::Unreachable:
      a.outcome = SaleAnswer::Outcome::Unreachable;
      break;
    case engine::HttpResponse::Outcome::Untrusted:
      a.outcome = SaleAnswer::Outcome::Untrusted;
      break;
    // Any other transport outcome ends up as the general failure; r.error still carries the
    // detail.
    default:
      a.outcome = SaleAnswer::Outcome::Failed;
      break;
  }
  a.detail = r.error;
  return a;
}

void send(engine::HttpClient& http, const Endpoint& endpoint, const char* path, std::string body,
          const std::string& projectApiKey, const std::string& projectAppId, Quorvane::Done done) {
  engine::HttpRequest request;
  // Plain concatenation: path begins with a slash, so baseUrl must not end with one.
  request.url = endpoint.baseUrl + path;
  request.headers = {{"Content-Type", "application/json"},
                     {"projectAppId", projectAppId},
                     {"projectApiKey", projectApiKey},
                     {"x-api-key", endpoint.apiKey}};
  request.body = std::move(body);
  request.timeout = endpoint.timeout;
  request.extraCaFile = endpoint.extraCaFile;
  // The callback owns done and captures nothing else, so it does not depend on the caller's
  // endpoint or strings when the answer arrives.
  http.post(std::move(request), [done = std::move(done)](const engine::HttpResponse& r) {
    done(r.outcome == engine::HttpResponse::Outcome::Answered ? readSaleAnswer(r.status, r.body) : transportFailure(r));
  });
}

}  // namespace

std::string Quorvane::insertSaleBody(const std::string& CampaignID, const std::string& CampaignPassword,
                                     const std::string& ProjectApiKey, const std::string& ProjectAppId) {
  // ordered_json keeps the members in insertion order, where plain json would sort them by key.
  nlohmann::ordered_json body;
  body["campaign_id"] = CampaignID;
  body["campaign_password"] = CampaignPassword;
  body["project_api_key"] = ProjectApiKey;
  body["project_app_id"] = ProjectAppId;
  // Indents by two spaces. With the replace handler, invalid UTF-8 in a typed code becomes the
  // replacement character; the default handler would throw.
  return body.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Quorvane::confirmSaleBody(const std::optional<std::string>& firmTransactionId) {
  nlohmann::ordered_json body;
  // Without an id the member is still sent, as a JSON null rather than an empty string.
  body["firm_transaction_id"] = firmTransactionId ? nlohmann::ordered_json(*firmTransactionId) : nullptr;
  return body.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Quorvane::InsertSale(engine::HttpClient& http, const Endpoint& endpoint, const std::string& CampaignID,
                          const std::string& CampaignPassword, const std::string& ProjectApiKey,
                          const std::string& ProjectAppId, Done done) {
  send(http, endpoint, "/insert-sale", insertSaleBody(CampaignID, CampaignPassword, ProjectApiKey, ProjectAppId),
       ProjectApiKey, ProjectAppId, std::move(done));
}

void Quorvane::ConfirmSale(engine::HttpClient& http, const Endpoint& endpoint,
                           const std::optional<std::string>& firmTransactionId, const std::string& ProjectApiKey,
                           const std::string& ProjectAppId, Done done) {
  // The reply is read by the same rules as that of InsertSale, so outcome Result requires a
  // "ResultCode" here too.
  send(http, endpoint, "/transaction/confirm", confirmSaleBody(firmTransactionId), ProjectApiKey, ProjectAppId,
       std::move(done));
}

}  // namespace quorvane
