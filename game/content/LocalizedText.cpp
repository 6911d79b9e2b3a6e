/*
 * Puts a text from the content store on the label of the same object. start() finds the label and
 * then shows the text, and SetId() goes through the same show() step.
 */
#include "game/content/LocalizedText.h"

#include <nlohmann/json.hpp>

#include "engine/core/CloneContext.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"

namespace atlas {

void LocalizedText::start() {
  text = object().get<engine::Text>();
  show();
}

// If start() has not found the label yet, show() only logs an error, but the id is kept and
// start() shows it later.
void LocalizedText::SetId(int newId) {
  id = newId;
  show();
}

void LocalizedText::show() {
  if (!text) {
    engine::Log::error("'{}' has no text label to show text {} on", object().path(), id);
    return;
  }
  const DataManager* data = DataManager::instance;
  if (!data) {
    engine::Log::error("'{}' cannot show text {}: the content store is not loaded", object().path(), id);
    return;
  }
  // On a bad id the label keeps whatever text it had before.
  if (id < 0 || static_cast<size_t>(id) >= data->uiTexts.size()) {
    engine::Log::error("'{}' asks for text {}, but the user-interface texts have {} lines", object().path(), id,
                       data->uiTexts.size());
    return;
  }
  text->text = data->uiTexts[static_cast<size_t>(id)];
}

void LocalizedText::remap(const engine::CloneContext& ctx) { text = ctx.map(text); }

void LocalizedText::inspect(nlohmann::json& out) const {
  out = {{"id", id}, {"text", text ? nlohmann::json(text->text) : nlohmann::json()}};
}

}  // namespace atlas
