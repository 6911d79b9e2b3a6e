#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Object;
class Picture;
class RectTransform;
class SimulatedAdNetwork;
class Text;
}  // namespace engine

namespace atlas {

class SoundCaller;

// Draws the ads of the simulated ad network, full screen over everything: house ads for the game itself
// in the player's language. An interstitial counts down before its close button appears; a rewarded ad
// can be closed at any time but says that only watching to the end earns the reward; an app-open ad can
// be closed at once. With any other ad network this stays hidden (a real network draws its own ads).
class AdOverlay : public engine::Component {
 public:
  // One house ad: a picture with a title and a line of text (user-interface text ids).
  struct Creative {
    engine::Picture* picture = nullptr;
    int title = 0;
    int body = 0;
  };
  struct Parts {
    engine::Object* screen = nullptr;  // shown while an ad is on
    engine::Image* art = nullptr;
    engine::Text* title = nullptr;
    engine::Text* body = nullptr;
    engine::Text* countdown = nullptr;              // seconds left (in "Countdown")
    engine::RectTransform* countdownBox = nullptr;  // "Countdown" itself
    engine::Button* close = nullptr;                // "Close"
    engine::Text* hint = nullptr;                   // what a rewarded ad pays for
    SoundCaller* sound = nullptr;
  };

  // The builder's one entry: the overlay's objects and the house ads it rotates through.
  void wire(const Parts& parts, std::vector<Creative> creatives);

  // Tap actions: the close button, and the ad itself.
  void Close();
  void Click();

  std::string typeName() const override { return "AdOverlay"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;
  void update() override;

 private:
  void begin();
  void end();
  void showSeconds(int seconds, bool rewarded);

  Parts parts_;
  std::vector<Creative> creatives_;
  engine::SimulatedAdNetwork* network_ = nullptr;
  bool wired_ = false;
  bool showing_ = false;
  uint64_t shownImpression_ = 0;
  int shownSeconds_ = -1;
  bool shownRewarded_ = false;
  size_t creative_ = 0;
};

}  // namespace atlas
