/*
 * Turns key presses into pause menu calls and taps on the answer boxes. Each frame handles at most
 * one action: Escape comes first, then the first number key found pressed.
 */
#include "game/race/RaceKeys.h"

#include <array>

#include "engine/core/CloneContext.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/io/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "game/race/RacePause.h"

namespace atlas {
namespace {
constexpr std::array<const char*, 6> kAnswerKeys = {"1", "2", "3", "4", "5", "6"};
}  // namespace

// Sends press, release and click in three separate passes, so every handler on the object has seen
// the press before one gets the release.
void RaceKeys::tap(engine::Object& o) {
  engine::PointerData data;
  data.hit = &o;
  for (const auto& c : o.components())
    if (auto* h = dynamic_cast<engine::PointerHandler*>(c.get())) h->onPointerDown(data);
  for (const auto& c : o.components())
    if (auto* h = dynamic_cast<engine::PointerHandler*>(c.get())) h->onPointerUp(data);
  for (const auto& c : o.components())
    if (auto* h = dynamic_cast<engine::PointerHandler*>(c.get())) h->onPointerClick(data);
}

void RaceKeys::update() {
  if (!pause) return;
  const engine::Input& input = engine().input();
  if (input.keyWentDown("escape")) {
    if (pause->isOpen()) {
      pause->Back();
    } else if (pauseButton && pauseButton->activeInHierarchy()) {
      pause->Open();
    }
    // Returns even when the menu could not open, so an answer key pressed in the same frame is
    // ignored.
    return;
  }
  if (pause->isOpen()) return;
  for (size_t i = 0; i < kAnswerKeys.size() && i < answers.size(); ++i) {
    if (!input.keyWentDown(kAnswerKeys[i])) continue;
    engine::Object* box = answers[i];
    const auto* button = box ? box->get<engine::Button>() : nullptr;
    if (button && button->interactable && box->activeInHierarchy()) tap(*box);
    // The first pressed key ends the search even if its box is locked; a higher key in the same
    // frame does not step in.
    return;
  }
}

void RaceKeys::remap(const engine::CloneContext& ctx) {
  pause = ctx.map(pause);
  pauseButton = ctx.map(pauseButton);
  for (engine::Object*& a : answers) a = ctx.map(a);
}

}  // namespace atlas
