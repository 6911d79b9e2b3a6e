/*
 * Polls the test store once per frame and mirrors its pending question on a panel. The store owns
 * the question; showing_ only remembers whether the panel is up, so that the labels and the sound
 * are handled on the change. A tap hands the answer to the store, and the panel closes in a later
 * update, when dialog() returns null.
 */
#include "game/services/StoreDialog.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/TestStore.h"
#include "engine/ui/Text.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/services/ServiceText.h"

namespace atlas {

void StoreDialog::wire(const Parts& parts) { parts_ = parts; }

// The parts are checked here once, so wire has to run first. With another kind of store the cast
// gives null and update does nothing.
void StoreDialog::created() {
  store_ = dynamic_cast<engine::TestStore*>(&engine().purchases());
  wired_ = parts_.screen && parts_.title && parts_.description && parts_.price && parts_.sound;
  if (!wired_) engine::Log::error("The store dialog is missing some of its parts; purchases cannot be answered");
  if (parts_.screen) parts_.screen->setActive(false);
}

void StoreDialog::update() {
  if (!wired_ || !store_) return;
  const engine::CatalogProduct* asked = store_->dialog();
  if (!asked) {
    if (showing_) {
      showing_ = false;
      parts_.screen->setActive(false);
    }
    return;
  }
  // The question is already on show: without this return the opening sound would restart every
  // frame.
  if (showing_) return;
  showing_ = true;
  const engine::ProductMetadata& m = asked->metadataFor(playerLanguage());
  parts_.title->text = m.localizedTitle;
  parts_.description->text = m.localizedDescription;
  parts_.price->text = m.localizedPriceString;
  parts_.screen->setActive(true);
  refreshLabels(*parts_.screen);
  parts_.sound->play(sounds::PanelOpen);
}

void StoreDialog::Buy() { answer(true); }
void StoreDialog::Cancel() { answer(false); }

void StoreDialog::answer(bool buy) {
  // A tap with no question pending is dropped.
  if (!store_ || !store_->dialog()) return;
  store_->answerDialog(buy);
  parts_.sound->play(buy ? sounds::ButtonTap : sounds::PanelClose);
}

void StoreDialog::inspect(nlohmann::json& out) const {
  const engine::CatalogProduct* asked = store_ ? store_->dialog() : nullptr;
  out = {{"showing", showing_}, {"product", asked ? nlohmann::json(asked->id) : nlohmann::json()}};
}

}  // namespace atlas
