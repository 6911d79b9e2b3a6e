#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace atlas {

// The menu's way into a race until the full main menu exists: it uncovers the screen when the menu
// opens, shows how the last race ended, and on a tap draws a country, covers the screen and loads the
// race for it.
class RaceLauncher : public engine::ComponentT<RaceLauncher> {
 public:
  // Tap action: a race for a random country.
  void RaceRandomCountry();
  // Tap action: a race for the country with this id.
  void RaceCountry(int id);

  std::string typeName() const override { return "RaceLauncher"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;

 private:
  engine::Routine goToRace();
  bool leaving_ = false;
};

}  // namespace atlas
