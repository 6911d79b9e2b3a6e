#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/services/AdType.h"

namespace atlas {

// What an ad network reports about a shown ad.
struct AdInfo {
  std::string network;
  double revenue = 0.0;
};

// The game's door to advertisements. No ad network is wired in yet, so no ad is ever ready: DisplayAd
// answers false and the callers go straight on. The closing notifications exist already, bound to their
// listeners' objects, so a listener whose scene has gone is never reached.
class AdManager : public engine::Component {
 public:
  static AdManager* instance;

  // True when an ad of that kind is now on screen.
  bool DisplayAd(AdType type, int placement);

  // An interstitial shown for the game was closed: (ad unit id, ad information).
  engine::Event<const std::string&, const AdInfo&> interstitialHidden;

  std::string typeName() const override { return "AdManager"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;
  void destroyed() override;
};

}  // namespace atlas
