/*
 * Runs one exchange of a campaign code at a time. WriteFile takes the tap, starts the cooldown,
 * locks the field and sends the code; the answer comes back in a callback, which first credits the
 * player and confirms the sale, and then, if the panel still exists, updates it through answered.
 * Two flags hold the state: waiting_ covers the exchange itself, and cd blocks new taps until both
 * the cooldown and the exchange are over.
 */
#include "game/services/CodeInput.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/content/UiText.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/progress/PlayerData.h"
#include "game/services/ServiceText.h"
#include "game/services/campaign/Quorvane.h"

namespace atlas {
namespace {

constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kWaiting{0.36f, 0.42f, 0.55f, 1.0f};

std::string trim(const std::string& s) {
  const char* space = " \t\r\n";
  const size_t first = s.find_first_not_of(space);
  if (first == std::string::npos) return {};
  // Both positions are inclusive, hence the + 1: in "  AB 12 " the first is 2 and the last is 6,
  // which gives the 5 characters "AB 12". Spaces inside the code stay.
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// codeSuccess is returned for an accepted result and nothing else; answered relies on this to
// choose the colour and the sound.
int messageFor(const quorvane::SaleAnswer& a) {
  using O = quorvane::SaleAnswer::Outcome;
  switch (a.outcome) {
    case O::Result:
      if (a.resultCode == quorvane::SaleAnswer::kAccepted) return UiText::codeSuccess;
      // A result code that is neither accepted nor already used is shown as an invalid code.
      return a.resultCode == quorvane::SaleAnswer::kAlreadyUsed ? UiText::codeAlreadyUsed : UiText::codeInvalid;
    case O::TimedOut:
      return UiText::codeTimedOut;
    case O::Unreachable:
      return UiText::codeUnreachable;
    case O::Untrusted:
      return UiText::codeUntrusted;
    default:
      return UiText::codeServerError;
  }
}

// The credit and the confirmation belong to the player, not to the panel: they happen even when the
// panel has gone by the time the answer comes.
void creditAndConfirm(engine::HttpClient& http, const quorvane::Endpoint& endpoint, const quorvane::SaleAnswer& answer,
                      const std::string& projectApiKey, const std::string& projectAppId) {
  if (PlayerData* player = PlayerData::instance) {
    player->AddJoker(std::vector<int>(std::begin(CodeInput::kCreditIds), std::end(CodeInput::kCreditIds)),
                     std::vector<int>(std::begin(CodeInput::kCreditAmounts), std::end(CodeInput::kCreditAmounts)));
    player->engine().analytics().event("campaign_code_redeemed");
  } else {
    engine::Log::error("A campaign code was accepted before the saved progress was loaded; nothing was credited");
  }
  // The callback captures nothing, so it can run after the panel is gone. Its outcome is only
  // logged: the credit given above stands even when the confirmation fails.
  quorvane::Quorvane::ConfirmSale(http, endpoint, answer.firmTransactionId, projectApiKey, projectAppId,
                                  [](const quorvane::SaleAnswer& confirmed) {
                                    // An answer without a result code is enough here, while for
                                    // the first request it is shown as a server error.
                                    if (confirmed.outcome != quorvane::SaleAnswer::Outcome::Result &&
                                        confirmed.outcome != quorvane::SaleAnswer::Outcome::NoResultCode)
                                      engine::Log::warning("The campaign sale could not be confirmed: {} {}",
                                                           quorvane::outcomeName(confirmed.outcome), confirmed.detail);
                                  });
}

}  // namespace

void CodeInput::created() {
  wired_ = input && input->placeholder && submit && sound;
  if (!wired_) engine::Log::error("The campaign-code panel is missing its field, placeholder, submit button or sound");
}

void CodeInput::WriteFile() {
  if (cd || !wired_) return;
  // Set before anything else, so that a second tap cannot start a second exchange or a second
  // cooldown.
  cd = true;
  startRoutine(cooldown());
  const std::string code = trim(input->text());
  id = code;
  // With no server there is no exchange: waiting_ stays false and the cooldown alone holds back
  // the next tap.
  if (!endpoint.available()) {
    input->setText("");
    say(UiText::codeUnavailable, false);
    return;
  }
  setWaiting(true);
  // The panel may be destroyed while the request is under way. This handle expires with its
  // object, and the callback tests it before it touches any member.
  std::weak_ptr<void> alive = object().lifetime();
  engine::HttpClient& http = engine().http();
  // The endpoint and the keys are captured as copies because the confirmation needs them even when
  // the panel, and its members with it, no longer exist.
  quorvane::Quorvane::InsertSale(http, endpoint, campaignId, code, projectApiKey, projectAppId,
                                 [this, alive, &http, endpoint = endpoint, apiKey = projectApiKey,
                                  appId = projectAppId](const quorvane::SaleAnswer& answer) {
                                   // The result code counts only when the outcome is Result; a
                                   // timeout or an unreachable server credits nothing.
                                   const bool accepted = answer.outcome == quorvane::SaleAnswer::Outcome::Result &&
                                                         answer.resultCode == quorvane::SaleAnswer::kAccepted;
                                   if (answer.outcome == quorvane::SaleAnswer::Outcome::Result) {
                                     engine::Log::info("Campaign code answer: result {}", answer.resultCode);
                                     engine::Log::info("Campaign transaction: {}",
                                                       answer.firmTransactionId.value_or("(none)"));
                                   } else {
                                     engine::Log::warning("The campaign code exchange failed: {} ({})",
                                                          quorvane::outcomeName(answer.outcome), answer.detail);
                                   }
                                   // The credit comes before the lifetime test and uses only
                                   // captured values, so closing the panel early does not cost the
                                   // player the jokers.
                                   if (accepted) creditAndConfirm(http, endpoint, answer, apiKey, appId);
                                   if (!alive.expired()) answered(answer);
                                 });
}

void CodeInput::answered(const quorvane::SaleAnswer& answer) {
  // Unlocks the field first; this leaves the waiting text in the placeholder until say replaces
  // it.
  setWaiting(false);
  input->setText("");
  const int message = messageFor(answer);
  const bool good = message == UiText::codeSuccess;
  say(message, good);
  sound->play(good ? sounds::CodeAccepted : sounds::CodeRejected);
}

void CodeInput::say(int text, bool good) {
  input->placeholder->text = serviceText(text);
  input->placeholder->color = good ? kGreen : kRed;
}

void CodeInput::setWaiting(bool on) {
  waiting_ = on;
  input->interactable = !on;
  submit->interactable = !on;
  if (on) {
    input->blur();
    // The typed text is cleared so that the placeholder, which carries the message, can be seen.
    input->setText("");
    input->placeholder->text = serviceText(UiText::codeChecking);
    input->placeholder->color = kWaiting;
  }
}

engine::Routine CodeInput::cooldown() {
  co_await engine::wait(kCooldown);
  // The later of the two ends the block: an answer after 3 seconds still leaves taps ignored until
  // 7, while one after 12 seconds ends the block at about 12.
  co_await engine::until([this] { return !waiting_; });
  cd = false;
}

void CodeInput::inspect(nlohmann::json& out) const {
  // The code and the keys stay out of the dump.
  out = {{"cd", cd},
         {"waiting", waiting_},
         {"available", endpoint.available()},
         {"campaignId", campaignId},
         {"placeholder", input && input->placeholder ? nlohmann::json(input->placeholder->text) : nlohmann::json()}};
}

}  // namespace atlas
