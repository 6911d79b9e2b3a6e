#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::setText(std::string value) {
  // Control characters never enter a name or a code.
  value = utf8::withoutControls(value);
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
  if (textComponent) textComponent->text = composition_.empty() ? text_ : text_ + composition_;
  if (placeholder) placeholder->object().setActive(text_.empty() && composition_.empty());
}

void InputField::focus() {
  if (!interactable) return;
  focused_ = true;
  engine().events().setFocus(this);
}

void InputField::blur() {
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  show();
  if (engine().events().focus() == this) engine().events().setFocus(nullptr);
  if (onEndEdit) onEndEdit(text_);
}

void InputField::type(const std::string& utf8) {
  if (!focused_ || !interactable) return;
  composition_.clear();  // a committed word replaces its preview
  setText(text_ + utf8);
}

void InputField::compose(const std::string& utf8) {
  if (!focused_ || !interactable) return;
  composition_ = utf8::withoutControls(utf8);
  show();
}

void InputField::paste(const std::string& utf8) {
  if (!focused_ || !interactable) return;
  setText(text_ + utf8::singleLine(utf8));
}

void InputField::key(const std::string& name) {
  if (!focused_) return;
  if (name == "backspace") {
    // While a word is being composed the input method handles its own backspace.
    if (composition_.empty()) setText(utf8::dropLast(text_));
  } else if (name == "return") {
    if (onSubmit) onSubmit(text_);
    blur();
  } else if (name == "escape") {
    blur();
  }
}

void InputField::onPointerClick(const PointerData&) { focus(); }

void InputField::update() {
  // Keep the labels in step when the text was set before the labels were wired.
  if (placeholder && placeholder->object().activeSelf() != (text_.empty() && composition_.empty())) show();
}

void InputField::remap(const CloneContext& ctx) {
  textComponent = ctx.map(textComponent);
  placeholder = ctx.map(placeholder);
}

}  // namespace engine
