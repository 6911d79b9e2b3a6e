// The statistics panel: a row per country with its placement, trophy and replay button (played
// countries first), the panel's toggle, the drag of the list, and the postcards that first places earn.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Input.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/content/UiText.h"
#include "game/menu/CountryFlag.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/StatRestart.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundId.h"
#include "game/progress/PlayerData.h"

namespace atlas {
namespace {

engine::Text* labelAt(engine::Object* o) { return o ? o->get<engine::Text>() : nullptr; }

}  // namespace

void MainMenuManager::InitStatPage() {
  const DataManager* data = DataManager::instance;
  if (!data) return;
  const size_t n = data->countries.size();
  const float spacing = w_.scene.statSpacing;
  engine::RectTransform& list = *w_.scene.stats;
  list.setSize({list.size().x, spacing * static_cast<float>(n + 1)});
  list.anchoredPosition = {0.0f, 0.0f};

  const std::string suffix =
      UiText::statsPlaceSuffix < data->uiTexts.size() ? data->uiTexts[UiText::statsPlaceSuffix] : std::string("th");
  std::vector<engine::Object*> played, unplayed;
  engine::Prefs& prefs = engine().prefs();
  for (size_t i = 0; i < n; ++i) {
    engine::Object& row = engine().instantiate(*w_.scene.statPrefab, &list.object());
    row.setName("StatRow" + std::to_string(i));
    row.setActive(true);
    const int p = prefs.getInt("Placement" + std::to_string(i), -1);
    // The row: child 0 the country (its name and flag), child 1 the result (the placement label and the
    // pictures of places 1 to 3), child 2 the replay button.
    engine::Object* head = row.child(0);
    engine::Object* result = row.child(1);
    if (engine::Text* name = labelAt(head ? head->child(0) : nullptr))
      name->text = p == -1 ? "?????" : data->countries[i].name;
    if (engine::Object* flag = head ? head->child(1) : nullptr)
      if (auto* img = flag->get<engine::Image>(); img && p != -1) {
        img->picture = countryFlag(*data, static_cast<int>(i));
        img->color = glm::vec4(1.0f);
      }
    if (engine::Text* place = labelAt(result ? result->child(0) : nullptr)) {
      place->text = p == -1 ? "?" : std::to_string(p) + suffix;
      if (p != -1 && p <= 3) {
        place->text.clear();
        show(result->child(static_cast<size_t>(p)), true);
      }
    }
    if (p != -1) {
      if (engine::Object* replay = row.child(2)) {
        if (auto* restart = replay->get<StatRestart>()) {
          restart->id = static_cast<int>(i);
          restart->enable = true;
        }
        show(replay, true);
      }
      played.push_back(&row);
    } else {
      unplayed.push_back(&row);
    }
  }
  size_t k = 0;
  for (const auto* group : {&played, &unplayed})
    for (engine::Object* row : *group)
      row->rectTransform()->anchoredPosition = {0.0f, -spacing * static_cast<float>(k++)};
}

void MainMenuManager::OpenStatPanel() {
  if (broken_) return;
  if (!w_.scene.statOpen) fire(w_.scene.statPanel, "Enter");
  w_.scene.statOpen = true;
}

void MainMenuManager::CloseStatPanel() {
  if (broken_) return;
  if (w_.scene.statOpen) fire(w_.scene.statPanel, "Leave");
  w_.scene.statOpen = false;
}

void MainMenuManager::ToggleStatPanel() {
  if (broken_) return;
  fire(w_.scene.statPanel, w_.scene.statIn ? "Leave" : "Enter");
  playSound(w_.scene.statIn ? sounds::PanelClose : sounds::PanelOpen);
  w_.scene.statIn = !w_.scene.statIn;
  startRoutine(StatCD());
}

engine::Routine MainMenuManager::StatCD() {
  w_.scene.statButton->interactable = false;
  co_await engine::wait(0.5f);
  w_.scene.statButton->interactable = true;
}

void MainMenuManager::DragStatPanel() {
  engine::Log::debug("Click");
  if (broken_ || draggingStat) return;
  draggingStat = true;
  startRoutine(StatDrag());
}

// The list itself follows the pointer through its SlidingUIList, which also gives it inertia and pulls
// it back inside its borders; this keeps draggingStat true from the press until the release.
engine::Routine MainMenuManager::StatDrag() {
  for (;;) {
    for (const engine::PointerEvent& e : engine().input().pointerEvents())
      if (e.phase == engine::PointerEvent::Phase::Up) {
        draggingStat = false;
        co_return;
      }
    if (!engine().input().pointerHeld()) break;
    co_await engine::nextFrame();
  }
  draggingStat = false;
}

void MainMenuManager::ManagePostcards() {
  if (broken_ || !PlayerData::instance) return;
  const size_t earned = static_cast<size_t>(std::max(PlayerData::instance->GetCompleted(), 0) / 5);
  for (size_t i = 0; i < earned && i < w_.scene.postcards.size(); ++i) show(w_.scene.postcards[i], true);
}

}  // namespace atlas
