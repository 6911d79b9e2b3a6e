#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Object;
class TestStore;
class Text;
}  // namespace engine

namespace atlas {

class SoundCaller;

// The test store's question before every purchase: the product's title, description and price, with Buy
// and Cancel. It shows while the store asks and passes the player's answer back. With any other store
// it stays hidden (a real store asks in its own way).
class StoreDialog : public engine::Component {
 public:
  struct Parts {
    engine::Object* screen = nullptr;  // "PurchaseDialog", shown while the store asks
    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    engine::Text* price = nullptr;
    SoundCaller* sound = nullptr;
  };
  void wire(const Parts& parts);

  // Tap actions of "Buy" and "Cancel".
  void Buy();
  void Cancel();

  std::string typeName() const override { return "StoreDialog"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;
  void update() override;

 private:
  void answer(bool buy);
  Parts parts_;
  engine::TestStore* store_ = nullptr;
  bool wired_ = false;
  bool showing_ = false;
};

}  // namespace atlas
