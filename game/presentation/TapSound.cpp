/*
 * Notes on press whether the button takes taps, and plays on click from that note alone. The click
 * clears it, so another sound needs a new press. Without a button or a sound caller on the object,
 * taps stay silent.
 */
#include "game/presentation/TapSound.h"

#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"

namespace atlas {

void TapSound::created() {
  button_ = object().get<engine::Button>();
  caller_ = object().get<SoundCaller>();
}

void TapSound::onPointerDown(const engine::PointerData&) {
  armed_ = button_ && button_->interactable && button_->isActiveAndEnabled();
}

void TapSound::onPointerClick(const engine::PointerData&) {
  if (armed_ && caller_) caller_->play(sounds::ButtonTap);
  armed_ = false;
}

void TapSound::remap(const engine::CloneContext& ctx) {
  button_ = ctx.map(button_);
  caller_ = ctx.map(caller_);
}

}  // namespace atlas
