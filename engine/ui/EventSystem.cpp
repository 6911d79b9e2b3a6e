/*
 * Turns a frame's pointer and text input into calls on widgets. Each pointer event is hit-tested,
 * the hit is climbed to an object with a handler, and that object is remembered from press to
 * release so drags and the tap stay with it. Text goes out after the pointer events, so a field
 * focused by a tap already gets the text of the same frame. The pressed object and the focused
 * field are raw pointers, each paired with a weak lifetime token that is checked before the
 * pointer is followed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/io/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Parents come before their children and earlier siblings before later ones; an inactive object
// cuts off its whole subtree.
void addGraphics(const Object& o, std::vector<Graphic*>& out) {
  if (!o.activeSelf() || o.destroyPending()) return;
  for (const auto& c : o.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back(g);
  for (size_t i = 0; i < o.childCount(); ++i) addGraphics(*o.child(i), out);
}

template <class F>
void deliver(Object* target, F&& f) {
  if (!target) return;
  // Copy first: a handler may add or remove components.
  std::vector<PointerHandler*> handlers;
  for (const auto& c : target->components())
    if (auto* h = dynamic_cast<PointerHandler*>(c.get())) handlers.push_back(h);
  for (auto* h : handlers) f(*h);
}

}  // namespace

std::vector<Canvas*> EventSystem::canvases() const {
  std::vector<Canvas*> out;
  for (Object* r : engine_.roots()) {
    if (!r->activeSelf() || r->destroyPending()) continue;
    if (auto* c = r->get<Canvas>(); c && c->enabled()) out.push_back(c);
  }
  // Stable, so canvases with equal sortOrder keep the order of their roots.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

void EventSystem::drawOrder(const Canvas& canvas, std::vector<Graphic*>& out) { addGraphics(canvas.object(), out); }

Graphic* EventSystem::raycast(glm::vec2 screen) const {
  const auto list = canvases();
  std::vector<Graphic*> graphics;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    graphics.clear();
    drawOrder(**it, graphics);
    const glm::vec2 p = (*it)->screenToCanvas(screen);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      // Passed over rather than blocking: a Text, whose flag starts off, lets the press reach the
      // image behind it.
      if (!(*g)->raycastTarget) continue;
      const RectTransform* rt = (*g)->object().rectTransform();
      if (rt && rt->contains(p)) return *g;
    }
  }
  return nullptr;
}

Object* EventSystem::handlerObject(Object* hit) {
  for (Object* o = hit; o; o = o->parent())
    for (const auto& c : o->components())
      if (dynamic_cast<PointerHandler*>(c.get())) return o;
  return nullptr;
}

void EventSystem::setFocus(InputField* field) {
  if (focus_ == field) return;
  InputField* old = focusAlive_.expired() ? nullptr : focus_;
  focus_ = field;
  focusAlive_ = field ? field->object().lifetime() : std::weak_ptr<void>();
  // Comes last because blur() clears the focus only if it still belongs to the old field; with
  // focus_ already replaced, the new focus survives.
  if (old) old->blur();
}

void EventSystem::process() {
  Input& in = engine_.input();
  if (in.pointerEvents().empty() && !focus_) return;
  for (const PointerEvent& e : in.pointerEvents()) {
    PointerData data{e.screen, e.screen - last_, nullptr};
    last_ = e.screen;
    Graphic* g = raycast(e.screen);
    Object* hit = g ? &g->object() : nullptr;
    data.hit = hit;
    switch (e.phase) {
      case PointerEvent::Phase::Down: {
        pressed_ = handlerObject(hit);
        pressedAlive_ = pressed_ ? pressed_->lifetime() : std::weak_ptr<void>();
        // Pressing anything but the focused field's own object ends the editing, before the new
        // target hears of the press.
        if (focus_ && !focusAlive_.expired() && (!pressed_ || &focus_->object() != pressed_)) focus_->blur();
        deliver(pressed_, [&](PointerHandler& h) { h.onPointerDown(data); });
        break;
      }
      case PointerEvent::Phase::Move:
        // The press holder gets the drag even when the pointer has left it; data.hit is what lies
        // under the pointer now.
        if (pressed_ && !pressedAlive_.expired()) deliver(pressed_, [&](PointerHandler& h) { h.onDrag(data); });
        break;
      case PointerEvent::Phase::Up: {
        Object* target = pressedAlive_.expired() ? nullptr : pressed_;
        pressed_ = nullptr;
        if (!target) break;
        deliver(target, [&](PointerHandler& h) { h.onPointerUp(data); });
        // onPointerUp may have marked the target for destruction, and then no click follows.
        if (handlerObject(hit) == target && !target->destroyPending())
          deliver(target, [&](PointerHandler& h) { h.onPointerClick(data); });
        break;
      }
    }
  }
  if (focus_ && !focusAlive_.expired()) {
    // In the order they happened, so a backspace between two letters takes the first one.
    for (const TextEvent& t : in.textEvents()) {
      // Checked for each event, since "return" or "escape" blurs the field; the frame's remaining
      // text is then dropped.
      if (!focus_ || focusAlive_.expired()) break;
      switch (t.kind) {
        case TextEvent::Kind::Typed:
          focus_->type(t.utf8);
          break;
        case TextEvent::Kind::Composing:
          focus_->compose(t.utf8);
          break;
        case TextEvent::Kind::Pasted:
          focus_->paste(t.utf8);
          break;
        case TextEvent::Kind::Key:
          focus_->key(t.utf8);
          break;
      }
    }
  } else {
    focus_ = nullptr;
  }
}

}  // namespace engine
