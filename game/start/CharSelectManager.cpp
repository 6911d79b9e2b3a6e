/*
 * Runs the character screen as two modes, browsing and naming, switched by menu.onName. Keys,
 * buttons and swipes lead to browse, which changes currentChar and lets UpdateCharacter redraw
 * everything that depends on it. Select enters naming and opens the panel after a wait; CancelName
 * goes back, and ConfirmName saves and starts the exit. Three flags guard these paths: ready after
 * the wiring check, cooldown between two changes of character, and leaving once the choice is
 * confirmed. Timed steps run as routines, so they check the state again after waiting where it may
 * have changed.
 */
#include "game/start/CharSelectManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/art/SheetCells.h"
#include "game/content/DataManager.h"
#include "game/content/LocalText.h"
#include "game/content/LocalizedText.h"
#include "game/content/UiText.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/presentation/Triggers.h"
#include "game/progress/PlayerData.h"
#include "game/progress/PlayerName.h"

namespace atlas {

namespace {

// A character's display name: the decimal id of a user-interface text.
std::optional<int> textId(const std::string& name) {
  // The whole string has to be the number: "12" gives 12, while "" and "12a" give nothing.
  int id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return id;
}

// `text` with "{0}", "{1}", ... replaced by the numbers.
std::string fillIn(std::string text, std::initializer_list<int> numbers) {
  // Each number replaces the first occurrence of its own mark; a mark missing from a translation
  // is passed over.
  int k = 0;
  for (int n : numbers) {
    // Doubled braces are literal in fmt, so k = 0 produces "{0}".
    const std::string mark = fmt::format("{{{}}}", k++);
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), std::to_string(n));
  }
  return text;
}

}  // namespace

// Must run before created, which checks these references once and leaves the screen inert if a
// required one is missing.
void CharSelectManager::wire(MenuVariables variables, const Tuning& t) {
  menu = std::move(variables);
  tuning = t;
}

void CharSelectManager::created() {
  sound = object().get<SoundCaller>();
  // Collects every missing part, so that one log line names them all. Each entry ends with a
  // comma, and pop_back drops the last one.
  std::string missing;
  if (menu.charCount <= 0 || static_cast<int>(menu.charObjects.size()) != menu.charCount) missing += " the characters,";
  // UpdateCharacter indexes both lists with the same number, so their sizes must agree.
  if (menu.charMeshes.size() != menu.charObjects.size()) missing += " a body per character,";
  for (const Character& c : menu.charObjects)
    if (!textId(c.name)) missing += " a name id,";
  if (!menu.charAnim) missing += " the character's animation,";
  if (!menu.nameText) missing += " the name label,";
  if (!menu.inputField) missing += " the name field,";
  if (!menu.nameInputPanel) missing += " the name panel,";
  if (!menu.lockButton) missing += " the lock,";
  if (!missing.empty()) {
    missing.pop_back();
    engine::Log::error("The character screen is missing{}: nothing can be chosen", missing);
    return;
  }
  // From here on the required pointers are known to be set, and later code uses them without a
  // null test. The optional ones, such as plane, lockText and sound, are tested where they are
  // used.
  ready = true;
  if (menu.currentChar < 0 || menu.currentChar >= menu.charCount) menu.currentChar = 0;
  // The previous screen left the curtain covering everything.
  fireCurtain(engine(), triggers::Leave);
  prevMouseX = -1.0f;
  // Takes over what the field already holds, since the handler below reports only later changes.
  menu.currentInput = menu.inputField->text();
  menu.inputField->onValueChanged = [this](const std::string& text) { NameUpdate(text); };
  menu.inputField->onSubmit = [this](const std::string&) { ConfirmName(); };
  // Progress unlocks characters: the locks are those of the save as it is now.
  GetUnlocked();
  // Comes after GetUnlocked because the lock display depends on numUnlocked.
  UpdateCharacter();
}

void CharSelectManager::update() {
  if (!ready || leaving) return;
  const engine::Input& in = engine().input();
  if (!menu.onName) {
    if (in.keyWentDown("left")) Left();
    if (in.keyWentDown("right")) Right();
    if (in.keyWentDown("return")) Select();
  } else if (in.keyWentDown("escape") && !fieldWasFocused) {
    CancelName();  // the first escape (or a phone's back) leaves the field, the next one the panel
  }
  // Stored after the escape test, so that test sees the focus as it was at the end of the previous
  // frame.
  fieldWasFocused = menu.inputField->focused();
  // The swipe: the pointer's movement from one frame to the next, so only a quick stroke counts.
  if (!in.pointerHeld() && !in.pointerWentDown()) {
    // -1 marks that no stroke is in progress. The first frame of a press then only records the
    // position and cannot count as a swipe.
    prevMouseX = -1.0f;
    return;
  }
  const float x = in.pointerPosition().x;
  if (prevMouseX != -1.0f && !menu.onName) {
    // The movement as a fraction of the screen width, so the sensitivity does not depend on
    // resolution; max avoids dividing by zero. On a screen 1000 wide, going from 500 to 470 gives
    // 0.03, which exceeds the default 0.02 and calls Left.
    const float d = (prevMouseX - x) / static_cast<float>(std::max(engine().screenSize().x, 1));
    if (std::fabs(d) > tuning.swipeSensitivity && !cooldown) {
      if (d > 0) {
        Left();
      } else {
        Right();
      }
    }
  }
  // Updated while naming as well, so a stroke held across a change of mode is measured from the
  // last frame and not from an old position.
  prevMouseX = x;
}

void CharSelectManager::Left() { browse(-1); }

void CharSelectManager::Right() { browse(1); }

void CharSelectManager::browse(int step) {
  if (!ready || cooldown || leaving) return;
  tap();
  // Adding charCount before the remainder keeps the result from going negative: with six
  // characters, a step of -1 from 0 gives 5, and a step of 1 from 5 gives 0.
  menu.currentChar = (menu.currentChar + step + menu.charCount) % menu.charCount;
  UpdateCharacter();
  startRoutine(Cooldown());
}

engine::Routine CharSelectManager::Cooldown() {
  cooldown = true;
  co_await engine::wait(tuning.cooldownSeconds);
  cooldown = false;
}

void CharSelectManager::GetUnlocked() {
  // Integer division: 23 completed give 2, so locked() leaves characters 0 to 3 open. Without a
  // loaded save only the first two are open.
  numUnlocked = PlayerData::instance ? PlayerData::instance->GetCompleted() / kFirstPlacesPerUnlock : 0;
}

// Redraws the whole screen for currentChar: visible objects, livery, outfit, name and lock. Each
// call draws a new random outfit, so calling it again for the same character can change the
// clothes.
void CharSelectManager::UpdateCharacter() {
  if (!ready) return;
  const int c = menu.currentChar;
  for (int i = 0; i < menu.charCount; ++i)
    for (engine::Object* o : menu.charObjects[static_cast<size_t>(i)].objects) show(o, i == c);
  fire(menu.charAnim, kResetIdle);
  if (engine::Material* livery = menu.plane ? menu.plane->material(1) : nullptr)
    livery->setMainTextureOffset(art::sheet::cellOffset(c));
  // The outfit: a random cell of the sheet's two rows, the column drawn first.
  const int a = engine().random().range(0, 3);
  const int b = engine().random().range(0, -2);
  engine::MeshRenderer* body = menu.charMeshes[static_cast<size_t>(c)];
  if (engine::Material* clothes = body && !body->materials.empty() ? body->materials.back().get() : nullptr)
    clothes->setMainTextureOffset({0.33f * static_cast<float>(a), 0.33f * static_cast<float>(b)});
  // The dereference relies on created having refused any name that is not a number.
  menu.nameText->SetId(*textId(menu.charObjects[static_cast<size_t>(c)].name));
  const bool isLocked = locked(c);
  show(menu.lockButton, isLocked);
  if (menu.selectLook) menu.selectLook->color = isLocked ? menu.selectLockedColor : menu.selectOpenColor;
  if (isLocked && menu.lockText) {
    // The inverse of locked(): character 2 needs 10 and character 5 needs 40. With 7 completed,
    // character 2 puts 10 into "{0}" and 7 into "{1}".
    const int needed = (c - 1) * kFirstPlacesPerUnlock;
    const int have = PlayerData::instance ? PlayerData::instance->GetCompleted() : 0;
    menu.lockText->text = fillIn(localText(DataManager::instance, UiText::charUnlockNeeds), {needed, have});
  }
}

// Switches between browsing and naming. The buttons are set from the old value of onName, which
// flips last: coming from browsing, the charButtons go off and the nameButtons and the field come
// on.
void CharSelectManager::ToggleButtons() {
  for (engine::Button* b : menu.charButtons)
    if (b) b->interactable = menu.onName;
  for (engine::Button* b : menu.nameButtons)
    if (b) b->interactable = !menu.onName;
  if (ready) menu.inputField->interactable = !menu.onName;
  menu.onName = !menu.onName;
}

void CharSelectManager::Select() {
  if (!ready || menu.onName || leaving) return;
  if (locked(menu.currentChar)) {
    refuseLocked();
    return;
  }
  // Sets onName at once, before the panel is visible, so further browsing keys and a second Select
  // are ignored during the wait.
  ToggleButtons();
  fire(menu.charAnim, kChosen);
  if (sound) sound->play(sounds::CharacterChosen);
  startRoutine(OpenNamePanel());
}

void CharSelectManager::refuseLocked() {
  if (sound) sound->play(sounds::CharacterLocked);
  fire(menu.lockAnim, triggers::Enter);
}

engine::Routine CharSelectManager::OpenNamePanel() {
  co_await engine::waitRealtime(std::chrono::milliseconds(tuning.chosenWaitMs));
  // The player may have cancelled or confirmed during the wait; the panel must not open then.
  if (!menu.onName || leaving) co_return;
  fire(menu.nameInputPanel, triggers::Enter);
  // On a phone this brings up the keyboard with the panel.
  menu.inputField->focus();
}

void CharSelectManager::CancelName() {
  if (!ready || !menu.onName || leaving) return;
  tap();
  ToggleButtons();
  fire(menu.nameInputPanel, triggers::Leave);
  menu.inputField->blur();
  // The next visit to the panel starts with an empty field.
  menu.inputField->setText("");
}

void CharSelectManager::NameUpdate(const std::string& text) { menu.currentInput = text; }

std::string CharSelectManager::nameToSave() const {
  // Control characters go first, so a name made up only of them is judged as blank.
  return nameOrAnonymous(engine::utf8::withoutControls(menu.currentInput), DataManager::instance);
}

void CharSelectManager::ConfirmName() {
  if (!ready || leaving) return;
  // Checked again here because the lock follows currentChar, and this method saves whatever
  // character that is now.
  if (locked(menu.currentChar)) {
    refuseLocked();
    return;
  }
  // Set before anything else, so a second tap or submit cannot save twice or start a second exit.
  // Nothing here sets it back.
  leaving = true;
  tap();
  menu.inputField->blur();
  for (engine::Button* b : menu.nameButtons)
    if (b) b->interactable = false;
  menu.inputField->interactable = false;
  if (PlayerData* player = PlayerData::instance) {
    player->SetCharacter(menu.currentChar, nameToSave());
  } else {
    // The screen still leaves for the menu without a save, so the player is not stuck.
    engine::Log::error("The player's save is not loaded: the character and the name are not saved");
  }
  startRoutine(Leave());
}

engine::Routine CharSelectManager::Leave() {
  fireCurtain(engine(), triggers::Enter);
  // Gives the curtain time to close before the menu is loaded behind it.
  co_await engine::wait(tuning.leaveSeconds);
  engine().scenes().loadAsync("MainMenu");
}

void CharSelectManager::tap() {
  if (sound) sound->play(sounds::ButtonTap);
}

void CharSelectManager::inspect(nlohmann::json& out) const {
  out = {{"menu",
          {{"currentChar", menu.currentChar},
           {"charCount", menu.charCount},
           {"currentInput", menu.currentInput},
           {"onName", menu.onName}}},
         {"swipeSensitivity", tuning.swipeSensitivity},
         {"prevMouseX", prevMouseX},
         {"cooldown", cooldown},
         {"numUnlocked", numUnlocked},
         {"locked", locked(menu.currentChar)},
         {"leaving", leaving},
         {"ready", ready}};
}

}  // namespace atlas
