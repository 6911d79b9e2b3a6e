#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {
class Button;
class Object;
class Scene;
}  // namespace engine

namespace atlas {

class CodeInput;
class SoundCaller;

// The screens of the platform services, each built by one function.

// The full-screen ad ("AdOverlay", with "Close" and "Countdown"), over everything and kept across every
// scene load: built once, with the long-lived managers.
void buildAdOverlay(engine::Scene& scene);
// The test store's buy / cancel question ("PurchaseDialog", with "Buy" and "Cancel"), kept across loads.
void buildStoreDialog(engine::Scene& scene);

// Where a panel's opener goes and what the scene that holds the panel says about it. The opener is a
// round button `size` across in `row`, its centre `at` from the row's middle; the panel itself covers
// `layer` (a canvas) while it is open.
struct PanelHost {
  engine::Object* layer = nullptr;
  engine::Object* row = nullptr;
  glm::vec2 at{0.0f};
  float size = 130.0f;
  SoundCaller* sound = nullptr;
  // Asked when the opener is tapped: false keeps the panel shut (something else is up).
  std::function<bool()> mayOpen;
  // Told once the panel has closed.
  std::function<void()> closed;
};

// The shop: a "ShopButton" that opens the "Shop" panel, one row per product of the [shop] settings,
// each with a purchase button ("Buy"). The panel closes by itself once a purchase has been credited.
struct ShopPanel {
  engine::Object* panel = nullptr;
  // The purchase buttons of the products that give lives and nothing else; the first child of each is
  // its "full" tag, shown while the lives are full.
  std::vector<engine::Button*> lifeButtons;
};
ShopPanel buildShopPanel(const PanelHost& host);

// The campaign-code panel: a "CodeButton" that opens "CodeInput", with the field "CodeField" and the
// button "CodeSubmit". The server and the credentials come from the services file or the environment.
CodeInput& buildCodePanel(const PanelHost& host);

}  // namespace atlas
