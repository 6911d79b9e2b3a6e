#pragma once
#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/start/Character.h"

namespace engine {
class Animator;
class Button;
class Image;
class InputField;
class MeshRenderer;
class Object;
class Text;
}  // namespace engine

namespace atlas {

class LocalizedText;
class SoundCaller;

// The character screen ("CharSelection"): the player browses the six characters by swiping, by the arrow
// buttons or by the arrow keys, sees each with its plane's livery and a random outfit, chooses one that
// is open, types a name and confirms. Confirming saves the character and the name and goes to the main
// menu. Characters 0 and 1 are always open; one more opens for every ten countries won (first place).
// A locked character can be looked at, never chosen.
class CharSelectManager : public engine::Component {
 public:
  // The scene's references (set once by the builder through wire) and the selection state.
  struct MenuVariables {
    int32_t currentChar = 0;  // the character on show
    int32_t charCount = 6;
    std::vector<Character> charObjects;
    engine::Animator* charAnim = nullptr;   // triggers "ResetIdle" and "Chosen"
    engine::MeshRenderer* plane = nullptr;  // its second material carries the livery sheet
    // Each character's body; its last material carries the outfit sheet.
    std::vector<engine::MeshRenderer*> charMeshes;
    LocalizedText* nameText = nullptr;           // the current character's name
    engine::InputField* inputField = nullptr;    // where the player types the name
    engine::Animator* nameInputPanel = nullptr;  // "Enter" shows it, "Leave" hides it
    std::string currentInput;                    // the name typed so far
    std::vector<engine::Button*> charButtons;    // browsing: Previous, Next, Select
    std::vector<engine::Button*> nameButtons;    // naming: Confirm, Back
    engine::Object* lockButton = nullptr;        // shown over a locked character
    engine::Text* lockText = nullptr;            // what unlocks the character on show
    engine::Animator* lockAnim = nullptr;        // "Enter" bumps the lock when a locked one is chosen
    engine::Image* selectLook = nullptr;         // the select button's look: open or locked colour
    glm::vec4 selectOpenColor{1.0f}, selectLockedColor{1.0f};
    bool onName = false;  // the name panel is in use
  };

  // Designer settings of the screen.
  struct Tuning {
    float swipeSensitivity = 0.02f;  // a swipe moves more than this fraction of the screen width in a frame
    float cooldownSeconds = 0.2f;    // between two changes of character
    int chosenWaitMs = 2000;         // real time from choosing to the name panel
    float leaveSeconds = 1.0f;       // from confirming to loading the menu
  };

  static constexpr int kFirstPlacesPerUnlock = 10;

  static constexpr const char* kResetIdle = "ResetIdle";
  static constexpr const char* kChosen = "Chosen";

  // The builder's one entry.
  void wire(MenuVariables variables, const Tuning& tuning);
  const MenuVariables& variables() const { return menu; }
  int unlocked() const { return numUnlocked; }
  // Whether character `index` is still locked.
  bool locked(int index) const { return index > numUnlocked + 1; }

  // Tap actions of the scene (NameUpdate: the name field's change).
  void Left();
  void Right();
  void Select();
  void ConfirmName();
  void CancelName();
  void NameUpdate(const std::string& text);

  void GetUnlocked();
  void UpdateCharacter();
  void ToggleButtons();

  std::string typeName() const override { return "CharSelectManager"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;
  void update() override;

 private:
  engine::Routine Cooldown();
  engine::Routine OpenNamePanel();
  engine::Routine Leave();
  void browse(int step);
  void refuseLocked();
  // The name to save: as typed (without control characters), or the localised "Anonymous" when it is blank.
  std::string nameToSave() const;
  void tap();

  MenuVariables menu;
  Tuning tuning;
  float prevMouseX = -1.0f;
  bool cooldown = false;
  int numUnlocked = 0;
  bool leaving = false;
  bool fieldWasFocused = false;  // at the end of the last frame (the field takes the first escape)
  bool ready = false;            // wired and checked
  SoundCaller* sound = nullptr;
};

}  // namespace atlas
