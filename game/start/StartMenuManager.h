#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/content/LocalLanguage.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace atlas {

class SoundCaller;

// The start screen's controller: the start button and the small language menu (English or Turkish).
// Choosing a language saves it, reads the content again in that language and shows the screen's own
// labels in it at once; the start button covers the screen with the loading curtain and goes on to the
// main menu for a player with a saved character, or to the character screen for a new one.
class StartMenuManager : public engine::Component {
 public:
  // The scene's references (set once by the builder through wire), and the menu's state.
  struct UiElements {
    // One per language in LocalLanguage order; each one's first child carries the caption label.
    std::vector<engine::Button*> langButtons;
    engine::Button* startButton = nullptr;
    engine::Text* langText = nullptr;        // shows the current language on the toggle
    engine::Animator* langBG = nullptr;      // the language panel: "Enter" opens, "Leave" closes
    bool uiOpen = false;                     // the language menu is open
    LocalLanguage lang = LocalLanguage::EN;  // the language last chosen here
  };

  // The builder's one entry: the screen's widgets and the wait before the next scene loads (seconds).
  void wire(const UiElements& elements, float leaveSeconds);
  const UiElements& elements() const { return ui; }

  // Tap actions of the scene.
  void SetLanguage(int index);
  void OpenLangMenu();
  void CloseLangMenu();
  void ActivateButtons();
  void DeactivateButtons();
  void StartGame();

  std::string typeName() const override { return "StartMenuManager"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;
  void update() override;

 private:
  engine::Routine Leave();
  void setButtons(bool on);
  // Shows every label of the screen in the language now loaded.
  void relabel();
  void tap();

  UiElements ui;
  float leaveSeconds = 1.0f;
  bool ready = false;  // wired and checked
  SoundCaller* sound = nullptr;
};

}  // namespace atlas
