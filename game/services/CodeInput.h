#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/services/campaign/Endpoint.h"

namespace engine {
class Animator;
class Button;
class InputField;
}  // namespace engine

namespace quorvane {
struct SaleAnswer;
}

namespace atlas {

class SoundCaller;

// The campaign-code panel's controller. The submit button sends the typed code (trimmed of surrounding
// spaces) to the campaign server; while the exchange runs the field shows that it is waiting, and the
// answer shows in the field's placeholder, green on success, red otherwise, in the player's language. A
// success credits 20 of each joker once and confirms the sale with the server. Taps are ignored for 7
// seconds after a submission, and in any case until its answer has arrived.
class CodeInput : public engine::Component {
 public:
  engine::Animator* panel = nullptr;  // designer settings: the panel's look and its open and close buttons
  engine::Button* open = nullptr;
  engine::Button* close = nullptr;
  engine::InputField* input = nullptr;  // where the code is typed; its placeholder carries the answer
  engine::Button* submit = nullptr;     // off while an exchange runs
  SoundCaller* sound = nullptr;
  std::string id;  // the code most recently submitted
  std::string campaignId;
  std::string projectApiKey;
  std::string projectAppId;
  quorvane::Endpoint endpoint;  // the campaign server; unset: the service is not available

  static constexpr float kCooldown = 7.0f;
  static constexpr int kCreditIds[3] = {0, 1, 2};
  static constexpr int kCreditAmounts[3] = {20, 20, 20};

  // Tap action of the submit button.
  void WriteFile();

  bool waiting() const { return waiting_; }
  bool coolingDown() const { return cd; }

  std::string typeName() const override { return "CodeInput"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;

 private:
  engine::Routine cooldown();
  void answered(const quorvane::SaleAnswer& answer);
  // The message (a user-interface text) in the placeholder, in its colour.
  void say(int text, bool good);
  void setWaiting(bool on);

  bool cd = false;
  bool waiting_ = false;
  bool wired_ = false;
};

}  // namespace atlas
