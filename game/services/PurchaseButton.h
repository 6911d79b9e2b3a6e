#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace atlas {

// One shop button, bound to a product of the catalogue: it shows the product's store title,
// description and price (each label may be left unset) once the store is up, and starts the purchase
// when tapped. Until the store is up it looks again every half second.
class PurchaseButton : public engine::ComponentT<PurchaseButton> {
 public:
  std::string id;                 // designer setting: the product id
  engine::Text* title = nullptr;  // designer settings; each may be null
  engine::Text* desc = nullptr;
  engine::Text* price = nullptr;

  void SetTexts();
  // Tap action: buys the product when no other purchase is under way and the store is up.
  void InitPurchase();

  std::string typeName() const override { return "PurchaseButton"; }
  void inspect(nlohmann::json& out) const override;
  void remap(const engine::CloneContext& ctx) override;

 protected:
  void created() override;

 private:
  engine::Routine setTextsLater();
};

}  // namespace atlas
