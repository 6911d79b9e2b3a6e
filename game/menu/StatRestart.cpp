/*
 * Lets one press serve both a row's button and the list around it. Press, drag and release events
 * are passed up to the list, while this component measures how far the pointer has strayed. The
 * click then starts the race only if that press never counted as a drag.
 */
#include "game/menu/StatRestart.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/menu/MainMenuManager.h"

namespace atlas {

template <class F>
void StatRestart::handOn(F&& f) {
  // The search starts at the parent, so this component does not find itself and pass the event
  // round in a circle.
  engine::Object* list = engine::EventSystem::handlerObject(object().parent());
  if (!list) return;
  std::vector<engine::PointerHandler*> handlers;
  for (const auto& c : list->components())
    if (auto* h = dynamic_cast<engine::PointerHandler*>(c.get())) handlers.push_back(h);
  for (engine::PointerHandler* h : handlers) f(*h);
}

void StatRestart::onPointerDown(const engine::PointerData& data) {
  pressedAt_ = data.screen;
  dragged_ = false;
  handOn([&](engine::PointerHandler& h) { h.onPointerDown(data); });
}

void StatRestart::onDrag(const engine::PointerData& data) {
  const float limit = kDragShare * static_cast<float>(engine().screenSize().y);
  // On a screen 1000 pixels high the limit is 12 pixels. Once set, the flag stays until the next
  // press, so dragging away and back to the start is still a drag.
  if (glm::length(data.screen - pressedAt_) > limit) dragged_ = true;
  handOn([&](engine::PointerHandler& h) { h.onDrag(data); });
}

void StatRestart::onPointerUp(const engine::PointerData& data) {
  handOn([&](engine::PointerHandler& h) { h.onPointerUp(data); });
}

void StatRestart::onPointerClick(const engine::PointerData&) {
  if (const auto* button = object().get<engine::Button>(); button && !button->interactable) return;
  if (isActiveAndEnabled()) LoadlLevel();
}

void StatRestart::LoadlLevel() {
  if (!enable || dragged_) return;
  if (MainMenuManager* menu = MainMenuManager::instance) menu->GoToGame(id);
}

void StatRestart::inspect(nlohmann::json& out) const { out = {{"id", id}, {"enable", enable}}; }

}  // namespace atlas
