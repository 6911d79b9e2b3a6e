/*
 * Runs the start screen from a one-time check of its widgets to the load of the next scene. wire
 * has to come before created, which tests the widgets and sets `ready`; the language, menu and
 * start actions return at once while it is false, which is why they use the widgets without
 * testing them again. A chosen language goes to the content store, is saved, and then drives a
 * reload and a relabel. Starting the game runs as a routine, so the curtain has time to move
 * before the scene changes.
 */
#include "game/start/StartMenuManager.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Input.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/content/LocalizedText.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/presentation/Triggers.h"
#include "game/progress/PlayerData.h"

namespace atlas {

namespace {
constexpr const char* kLanguageKey = "LocalLanguage";
constexpr int kLanguages = 2;
}  // namespace

void StartMenuManager::wire(const UiElements& elements, float leave) {
  ui = elements;
  leaveSeconds = leave;
}

void StartMenuManager::created() {
  sound = object().get<SoundCaller>();
  std::string missing;
  if (ui.langButtons.size() != kLanguages) missing += " the two language buttons,";
  for (engine::Button* b : ui.langButtons)
    if (!b || !b->object().child(0) || !b->object().child(0)->get<engine::Text>()) missing += " a caption,";
  if (!ui.startButton) missing += " the start button,";
  if (!ui.langText) missing += " the language label,";
  if (!ui.langBG) missing += " the language panel,";
  if (!missing.empty()) {
    // Each part begins with a space and ends with a comma, so removing the last character leaves
    // text that fits straight after "missing", such as " the start button, the language label".
    missing.pop_back();
    engine::Log::error("The start screen is missing{}: its buttons do nothing", missing);
    return;
  }
  ready = true;
  // The previous screen left the curtain covering everything.
  fireCurtain(engine(), triggers::Leave);
  if (sound) sound->play(sounds::MusicMenu);
  engine::Prefs& prefs = engine().prefs();
  if (prefs.hasKey(kLanguageKey)) {
    const int saved = prefs.getInt(kLanguageKey);
    ui.lang = static_cast<LocalLanguage>(saved);
    // A saved number outside the two languages is shown as it is: 1 gives a language name, 5 gives
    // "5".
    ui.langText->text = saved == 0 || saved == 1 ? std::string(languageName(ui.lang)) : std::to_string(saved);
  }
}

void StartMenuManager::update() {
  // Escape (a phone's back) closes the language menu.
  if (ready && ui.uiOpen && engine().input().keyWentDown("escape")) CloseLangMenu();
}

void StartMenuManager::tap() {
  if (sound) sound->play(sounds::ButtonTap);
}

void StartMenuManager::SetLanguage(int index) {
  if (!ready) return;
  if (index < 0 || index >= kLanguages) {
    engine::Log::warning("There is no language {} (0 is English, 1 Turkish): the language stays as it is", index);
    return;
  }
  tap();
  ui.lang = static_cast<LocalLanguage>(index);
  DataManager* data = DataManager::instance;
  if (!data) {
    engine::Log::error("The language cannot change: the content store is not loaded");
    return;
  }
  // The order matters: SaveLanguage and ReadFile take no argument, so the store's language is set
  // before both, and the labels are refreshed only once the content has been read again.
  data->lang = ui.lang;
  data->SaveLanguage();
  ui.langText->text = ui.langButtons[static_cast<size_t>(index)]->object().child(0)->get<engine::Text>()->text;
  data->ReadFile();
  relabel();
}

void StartMenuManager::relabel() {
  std::vector<LocalizedText*> labels;
  for (const auto& root : object().scene().roots()) root->collect(labels, true);
  for (LocalizedText* l : labels)
    if (l->text) l->SetId(l->id);  // one that has not started yet will read the new language when it does
}

void StartMenuManager::OpenLangMenu() {
  if (!ready) return;
  if (ui.uiOpen) {
    CloseLangMenu();
    return;
  }
  if (sound) sound->play(sounds::PanelOpen);
  ui.langBG->setTrigger(triggers::Enter);
  ui.uiOpen = true;
  ActivateButtons();
}

void StartMenuManager::CloseLangMenu() {
  if (!ready) return;
  if (sound) sound->play(sounds::PanelClose);
  ui.langBG->setTrigger(triggers::Leave);
  ui.uiOpen = false;
  DeactivateButtons();
}

void StartMenuManager::ActivateButtons() { setButtons(true); }

void StartMenuManager::DeactivateButtons() { setButtons(false); }

void StartMenuManager::setButtons(bool on) {
  // ActivateButtons and DeactivateButtons do not check `ready`, so a null entry is still possible
  // here.
  for (engine::Button* b : ui.langButtons)
    if (b) b->interactable = on;
}

void StartMenuManager::StartGame() {
  if (!ready || !ui.startButton->interactable) return;
  tap();
  // With the button disabled, a second tap fails the test above and does not start another Leave.
  ui.startButton->interactable = false;
  startRoutine(Leave());
}

engine::Routine StartMenuManager::Leave() {
  fireCurtain(engine(), triggers::Enter);
  co_await engine::wait(leaveSeconds);
  PlayerData* player = PlayerData::instance;
  // With no save loaded this is false, so the player goes to the character screen just as a new
  // one does.
  const bool returning = player && player->CheckCharacter();
  if (!player) engine::Log::error("The player's save is not loaded: the character screen comes next");
  engine().scenes().loadAsync(returning ? "MainMenu" : "CharSelection");
}

void StartMenuManager::inspect(nlohmann::json& out) const {
  // Works before wiring too: a missing label gives null and a missing start button gives false.
  out = {{"uiOpen", ui.uiOpen},
         {"lang", static_cast<int>(ui.lang)},
         {"langText", ui.langText ? nlohmann::json(ui.langText->text) : nlohmann::json()},
         {"startInteractable", ui.startButton && ui.startButton->interactable},
         {"ready", ready}};
}

}  // namespace atlas
