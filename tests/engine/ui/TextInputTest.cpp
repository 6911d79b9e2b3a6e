// Text fields fed by the engine's input: typing, the input method's compositions, pastes and keys, in
// the order they happened.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/io/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/support/TestWorld.h"

namespace {

// A focused text field in a world of its own, with every callback recorded so that tests can check
// both the calls and their order. The callbacks hold this object's address, so it must stay in
// place while the world runs.
struct Field {
  testsupport::TestWorld w;
  engine::InputField* field = nullptr;
  engine::Text* label = nullptr;
  engine::Text* placeholder = nullptr;
  std::vector<std::string> changes, submitted, ended;

  // A limit of 0 means no limit; the tests that type freely rely on it.
  explicit Field(int limit = 0) {
    w.scene("Name", [&](engine::Scene& s) {
      auto& canvas = s.create("Canvas");
      canvas.add<engine::RectTransform>();
      canvas.add<engine::Canvas>();
      auto& o = canvas.createChild("Field");
      o.add<engine::RectTransform>().sizeDelta = {600, 120};
      o.add<engine::Image>();
      field = &o.add<engine::InputField>();
      field->characterLimit = limit;
      auto& text = o.createChild("Text");
      text.add<engine::RectTransform>();
      label = &text.add<engine::Text>();
      auto& hint = o.createChild("Hint");
      hint.add<engine::RectTransform>();
      placeholder = &hint.add<engine::Text>();
      field->textComponent = label;
      field->placeholder = placeholder;
      field->onValueChanged = [this](const std::string& t) { changes.push_back(t); };
      field->onSubmit = [this](const std::string& t) { submitted.push_back(t); };
      field->onEndEdit = [this](const std::string& t) { ended.push_back(t); };
    });
    w.frames(1);
    // The scene callback fills the field pointer, so focusing has to come after the scene is
    // built. Typed text goes to the field only while it has the focus.
    field->focus();
  }
  engine::Input& in() { return w.engine.input(); }
  // Queues the press and the release without running a frame, so a key keeps its place among the
  // texts queued around it.
  void key(const char* k) {
    in().queueKey(k, true);
    in().queueKey(k, false);
  }
};

TEST(TextInput, KeysAndTextApplyInTheOrderTheyCame) {
  Field f;
  f.in().queueText("a");
  // The backspace must remove the "a" that came before it. Handling all texts ahead of the keys
  // would leave "ab" instead of "bç".
  f.key("backspace");
  f.in().queueText("b");
  f.in().queueText("ç");
  f.w.frames(1);
  EXPECT_EQ(f.field->text(), "bç");
  f.key("backspace");
  f.w.frames(1);
  EXPECT_EQ(f.field->text(), "b") << "a two-byte letter goes whole";
  // Each edit reports its own value, even when several fall into one frame; the empty string is
  // the moment after the first backspace.
  EXPECT_EQ(f.changes, (std::vector<std::string>{"a", "", "b", "bç", "b"}));
}

TEST(TextInput, ACompositionShowsAfterTheTextUntilItIsCommitted) {
  Field f;
  f.in().queueText("Ay");
  f.in().queueComposition("s");
  f.w.frames(1);
  EXPECT_EQ(f.field->text(), "Ay");
  // Only the label shows the composition; the field's own text holds committed letters.
  EXPECT_EQ(f.label->text, "Ays");
  EXPECT_FALSE(f.placeholder->object().activeSelf());
  // The input method handles backspace while it composes.
  f.in().queueComposition("ş");
  // Were the field to act on this key as well, the committed "Ay" would shrink to "A".
  f.key("backspace");
  f.w.frames(1);
  EXPECT_EQ(f.field->text(), "Ay");
  EXPECT_EQ(f.label->text, "Ayş");
  f.in().queueText("ş");
  // The commit arrives as ordinary text, and the empty composition then clears the preview;
  // otherwise the label would read "Ayşş".
  f.in().queueComposition("");
  f.w.frames(1);
  EXPECT_EQ(f.field->text(), "Ayş");
  EXPECT_EQ(f.label->text, "Ayş");
  // Losing the focus drops a composition that was never committed.
  f.in().queueComposition("e");
  f.w.frames(1);
  f.field->blur();
  // No frame runs after blur(), so it must refresh the label itself.
  EXPECT_EQ(f.label->text, "Ayş");
  EXPECT_EQ(f.ended, std::vector<std::string>({"Ayş"}));
}

TEST(TextInput, ControlCharactersNeverEnterTheText) {
  Field f;
  // Covers the controls below 0x20, DEL and the two-byte ones from U+0080 to U+009F, which a check
  // of single bytes would miss.
  f.in().queueText("A\x01y\x7f\u0085\u009fş\ne\r");
  // 0xff can never occur in UTF-8, and 0xc3 needs a continuation byte that "(" is not. Only the
  // broken bytes go; the bracket stays.
  f.in().queueText(std::string("\xff\xc3(", 3));  // not UTF-8
  f.w.frames(1);
  EXPECT_EQ(f.field->text(), "Ayşe(");
  // Setting the text from code is filtered too, and the tab is dropped rather than turned into a
  // space as in a paste.
  f.field->setText("Ali\tVeli");
  EXPECT_EQ(f.field->text(), "AliVeli");
}

TEST(TextInput, APasteBecomesOneTrimmedLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"  Ayşe  ", "Ayşe"},
      {"Ayşe\r\n\r\nYılmaz\n", "Ayşe Yılmaz"},
      {"\t\u00a0Zeynep\u3000", "Zeynep"},
      {"Ali \u0007 Veli", "Ali Veli"},
      {" \n\t ", ""},
  };
  // A fresh field for each case, since a paste adds to the text already there.
  for (const auto& [pasted, expected] : cases) {
    Field f;
    f.in().queuePaste(pasted);
    f.w.frames(1);
    EXPECT_EQ(f.field->text(), expected) << pasted;
  }
}

TEST(TextInput, TheLimitCountsLettersForTypingAndPasting) {
  Field f(5);
  // Three letters but five bytes: a limit counted in bytes would already be reached here. The
  // paste is trimmed first, so its spaces use up no room, and "la" fills the two places left.
  f.in().queueText("Çağ");
  f.in().queuePaste("  layan  ");
  f.w.frames(1);
  EXPECT_EQ(f.field->text(), "Çağla");
  f.in().queueText("x");
  f.w.frames(1);
  EXPECT_EQ(f.field->text(), "Çağla");
}

TEST(TextInput, ReturnSubmitsAndEndsTheEditing) {
  Field f;
  f.in().queueText("Deniz");
  f.key("return");
  // Return takes the focus away in the middle of the queue, so this text is dropped although it is
  // handled in the same frame.
  f.in().queueText("!");  // after the focus has gone
  f.w.frames(1);
  EXPECT_EQ(f.submitted, std::vector<std::string>({"Deniz"}));
  EXPECT_EQ(f.ended, std::vector<std::string>({"Deniz"}));
  EXPECT_FALSE(f.field->focused());
  EXPECT_EQ(f.field->text(), "Deniz");
  EXPECT_EQ(f.w.engine.events().focus(), nullptr);
  // Escape ends the editing without submitting.
  f.field->focus();
  f.key("escape");
  f.w.frames(1);
  EXPECT_EQ(f.submitted.size(), 1u);
  // The second entry comes from escape; the submissions stay at the one from return.
  EXPECT_EQ(f.ended.size(), 2u);
}

TEST(TextInput, AFieldThatCannotBeUsedTakesNothing) {
  Field f;
  // The field still has the focus from the constructor, so it is this flag alone that turns the
  // input away.
  f.field->interactable = false;
  f.in().queueText("x");
  f.in().queuePaste("y");
  f.in().queueComposition("z");
  f.w.frames(1);
  EXPECT_EQ(f.label->text, "");
  EXPECT_TRUE(f.placeholder->object().activeSelf());
}

TEST(Utf8, CleaningKeepsWellFormedLettersOnly) {
  using engine::utf8::singleLine;
  using engine::utf8::trim;
  using engine::utf8::withoutControls;
  // The explicit length keeps the bytes after the embedded NUL, where a plain literal would end.
  // Only the escape byte is removed; the printable "[31m" behind it stays.
  EXPECT_EQ(withoutControls(std::string("İst\0anbul\x1b[31m", 15)), "İstanbul[31m");
  EXPECT_EQ(withoutControls(std::string("a\xe2\x82", 3)), "a") << "a cut-off sequence";
  EXPECT_EQ(withoutControls("\xed\xa0\x80x"), "x") << "a surrogate";
  EXPECT_EQ(withoutControls("\xc0\xafx"), "x") << "an overlong slash";
  EXPECT_EQ(withoutControls("😀 ğ"), "😀 ğ");
  // Line breaks and the spaces around them shrink to one space, whereas trim() touches only the
  // ends.
  EXPECT_EQ(singleLine("  a \n\n b\t"), "a b");
  EXPECT_EQ(trim("\u2003 Ali \u00a0"), "Ali");
  EXPECT_EQ(trim(" a b "), "a b");
  EXPECT_EQ(trim("   "), "");
}

}  // namespace
