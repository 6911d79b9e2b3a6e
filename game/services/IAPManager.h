#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/services/IAPUtility.h"

namespace atlas {

// The shop's long-lived owner: the first one makes the IAPUtility that talks to the store and lives
// across every scene load; a later copy removes its own object at once.
class IAPManager : public engine::Component {
 public:
  std::unique_ptr<IAPUtility> util;
  static IAPManager* instance;

  // Starts the store again after `seconds` (the utility's back-off after a failed start).
  void retryAfter(float seconds, std::function<void()> retry);

  std::string typeName() const override { return "IAPManager"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;
  void destroyed() override;

 private:
  engine::Routine later(float seconds, std::function<void()> retry);
};

}  // namespace atlas
