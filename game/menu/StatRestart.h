#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace atlas {

// The replay button of one row of the statistics list: a tap starts a race for the row's country, when
// the row is of a played country. The button sits in a list that the player drags, so the press is also
// handed on to the list's own handlers, and a press that has moved by more than a few pixels is a drag:
// its release starts nothing.
class StatRestart : public engine::ComponentT<StatRestart>, public engine::PointerHandler {
 public:
  int id = 0;           // the row's country
  bool enable = false;  // the row is of a played country

  // Tap action of the replay button: a race for the row's country, unless the press was a drag.
  void LoadlLevel();

  // A press that moves further than this share of the screen's height is a drag.
  static constexpr float kDragShare = 0.012f;

  void onPointerDown(const engine::PointerData& data) override;
  void onDrag(const engine::PointerData& data) override;
  void onPointerUp(const engine::PointerData& data) override;
  // The tap: the row's button is only its look (a copied button's tap action would reach the template).
  void onPointerClick(const engine::PointerData& data) override;

  std::string typeName() const override { return "StatRestart"; }
  void inspect(nlohmann::json& out) const override;

 private:
  // The handlers of the nearest object above the row's button that has any: the list.
  template <class F>
  void handOn(F&& f);
  glm::vec2 pressedAt_{0.0f};
  bool dragged_ = false;
};

}  // namespace atlas
