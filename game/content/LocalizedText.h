#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace atlas {

// Binds the text label on its own object to one user-interface text of the current language. The text
// is looked up when the label starts and when SetId runs; a language switch does not touch labels that
// have already started.
class LocalizedText : public engine::ComponentT<LocalizedText> {
 public:
  int32_t id = 0;                // scene setting: the text id, an index of DataManager::uiTexts
  engine::Text* text = nullptr;  // the label, found when this starts

  void SetId(int newId);

  std::string typeName() const override { return "LocalizedText"; }
  void inspect(nlohmann::json& out) const override;
  void remap(const engine::CloneContext& ctx) override;

 protected:
  void start() override;

 private:
  void show();
};

}  // namespace atlas
