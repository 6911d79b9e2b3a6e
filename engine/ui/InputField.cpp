#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::setText(std::string value) {
  if (characterLimit > 0) value = utf8::truncate(value, static_cast<size_t>(characterLimit));
  if (value == text_) {
    show();
    return;
  }
  text_ = std::move(value);
  show();
  if (onValueChanged) onValueChanged(text_);
}

void InputField::show() {
  if (textComponent) textComponent->text = text_;
  if (placeholder) placeholder->object().setActive(text_.empty());
}

void InputField::focus() {
  if (!interactable) return;
  focused_ = true;
  engine().events().setFocus(this);
}

void InputField::blur() {
  if (!focused_) return;
  focused_ = false;
  if (engine().events().focus() == this) engine().events().setFocus(nullptr);
  if (onEndEdit) onEndEdit(text_);
}

void InputField::type(const std::string& utf8) {
  if (!focused_ || !interactable) return;
  // Control characters never enter a name or a code.
  std::string clean;
  for (char ch : utf8)
    if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f) clean += ch;
  setText(text_ + clean);
}

void InputField::key(const std::string& name) {
  if (!focused_) return;
  if (name == "backspace") {
    setText(utf8::dropLast(text_));
  } else if (name == "return" || name == "escape") {
    blur();
  }
}

void InputField::onPointerClick(const PointerData&) { focus(); }

void InputField::update() {
  // Keep the labels in step when the text was set before the labels were wired.
  if (placeholder && placeholder->object().activeSelf() != text_.empty()) show();
}

void InputField::remap(const CloneContext& ctx) {
  textComponent = ctx.map(textComponent);
  placeholder = ctx.map(placeholder);
}

}  // namespace engine
