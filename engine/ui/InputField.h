#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Text;

// A one-line text entry. A tap focuses it (the window then opens the system's text input, so every
// letter of the player's keyboard and input method can be typed); typed and pasted text is added at the
// end up to characterLimit characters (0: no limit), "backspace" removes the last character, "return"
// submits and ends the editing, "escape" ends it. Control characters never enter the text. While the
// input method composes a word, the word shows after the text without being part of it yet.
// The text label shows the text, the placeholder label shows while there is nothing to show.
class InputField : public ComponentT<InputField>, public PointerHandler {
 public:
  Text* textComponent = nullptr;
  Text* placeholder = nullptr;
  int characterLimit = 0;
  bool interactable = true;
  // The text after every change.
  std::function<void(const std::string&)> onValueChanged;
  // The text when the field loses the focus.
  std::function<void(const std::string&)> onEndEdit;
  // The text when the player presses return (the focus is lost right after).
  std::function<void(const std::string&)> onSubmit;

  const std::string& text() const { return text_; }
  // The input method's word in the making, shown after the text; empty when none.
  const std::string& composition() const { return composition_; }
  // Sets the text (control characters dropped, cut to the limit) and tells onValueChanged when it changed.
  void setText(std::string value);
  bool focused() const { return focused_; }
  void focus();
  void blur();
  // Typing, as the event system hands it over.
  void type(const std::string& utf8);
  void compose(const std::string& utf8);
  // A paste: made one line (line breaks and tabs become spaces), trimmed, then added like typing.
  void paste(const std::string& utf8);
  void key(const std::string& name);

  void onPointerClick(const PointerData&) override;
  void remap(const CloneContext& ctx) override;

 protected:
  void update() override;

 private:
  void show();
  std::string text_;
  std::string composition_;
  bool focused_ = false;
};

}  // namespace engine
