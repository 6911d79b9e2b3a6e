#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Text;

// A one-line text entry. A tap focuses it (the window then opens the system's text input, so every
// letter of the player's keyboard can be typed); typed text is added at the end up to characterLimit
// characters (0: no limit), "backspace" removes the last character, "return" ends the editing.
// The text label shows the text, the placeholder label shows while the text is empty.
class InputField : public ComponentT<InputField>, public PointerHandler {
 public:
  Text* textComponent = nullptr;
  Text* placeholder = nullptr;
  int characterLimit = 0;
  bool interactable = true;
  std::function<void(const std::string&)> onValueChanged;
  std::function<void(const std::string&)> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text (cut to the limit) and tells onValueChanged when it changed.
  void setText(std::string value);
  bool focused() const { return focused_; }
  void focus();
  void blur();
  // Typing, as the event system hands it over.
  void type(const std::string& utf8);
  void key(const std::string& name);

  void onPointerClick(const PointerData&) override;
  void remap(const CloneContext& ctx) override;

 protected:
  void update() override;

 private:
  void show();
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
