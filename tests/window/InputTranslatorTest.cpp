/*
 * Checks how SDL events become engine input: key names, pointer events in pixels, and text events.
 * Most tests build SDL events by hand and pass them straight to a translator, which answers
 * whether it had a use for them. The pointer translator keeps state between calls (the sizes and
 * the finger it follows), so the order of events inside those tests matters. The text tests
 * collect their results from an engine::Input, and the last one sends a paste through a real
 * window to a focused field.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/InputTranslator.h"
#include "tests/window/WindowFixture.h"

using engine::PointerEvent;
using engine::PointerTranslator;

TEST(InputTranslator, KeysGetTheEnginesNames) {
  // Several keys may share one name, as both enter keys do, and a key the engine has no name for
  // gives an empty string, not null.
  const std::pair<SDL_Keycode, const char*> cases[] = {{SDLK_a, "a"},
                                                       {SDLK_z, "z"},
                                                       {SDLK_0, "0"},
                                                       {SDLK_9, "9"},
                                                       {SDLK_SPACE, "space"},
                                                       {SDLK_RETURN, "return"},
                                                       {SDLK_KP_ENTER, "return"},
                                                       {SDLK_ESCAPE, "escape"},
                                                       {SDLK_AC_BACK, "escape"},
                                                       {SDLK_BACKSPACE, "backspace"},
                                                       {SDLK_DELETE, "delete"},
                                                       {SDLK_LEFT, "left"},
                                                       {SDLK_RIGHT, "right"},
                                                       {SDLK_UP, "up"},
                                                       {SDLK_DOWN, "down"},
                                                       {SDLK_TAB, "tab"},
                                                       {SDLK_HOME, "home"},
                                                       {SDLK_END, "end"},
                                                       {SDLK_F5, ""},
                                                       {SDLK_LSHIFT, ""}};
  for (const auto& [key, name] : cases) EXPECT_EQ(engine::keyName(key), name) << key;
}

TEST(InputTranslator, MouseBecomesPixelsFromTheBottomLeft) {
  PointerTranslator t;
  // A high-density screen: 540 x 960 window units, 1080 x 1920 pixels.
  t.setSizes({540, 960}, {1080, 1920});
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  e.button.x = 0;
  e.button.y = 0;
  auto p = t.translate(e);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->phase, PointerEvent::Phase::Down);
  // Each window unit is 2 pixels wide and the point is the middle of the unit: x is (0 + 0.5) * 2
  // = 1, and y, flipped to count from the bottom, is 1920 - 1 = 1919.
  EXPECT_EQ(p->screen, glm::vec2(1.0f, 1919.0f));
  e.type = SDL_MOUSEBUTTONUP;
  e.button.x = 539;
  e.button.y = 959;
  p = t.translate(e);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->phase, PointerEvent::Phase::Up);
  // The opposite corner by the same sum: 539.5 * 2 = 1079 across, and 1920 - 959.5 * 2 = 1 up.
  EXPECT_EQ(p->screen, glm::vec2(1079.0f, 1.0f));
  e.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(t.translate(e));
}

TEST(InputTranslator, OneFingerIsThePointerAndSdlsCopiedMouseIsDropped) {
  PointerTranslator t;
  t.setSizes({100, 200}, {100, 200});
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.fingerId = 7;
  down.tfinger.x = 0.25f;
  down.tfinger.y = 0.75f;
  auto p = t.translate(down);
  ASSERT_TRUE(p);
  // SDL gives finger positions as fractions of the window from the top left, so x is 0.25 * 100 =
  // 25 and y is (1 - 0.75) * 200 = 50.
  EXPECT_EQ(p->screen, glm::vec2(25.0f, 50.0f));

  SDL_Event copied{};
  copied.type = SDL_MOUSEBUTTONDOWN;
  // SDL marks the mouse events it makes from touches with this id; taking them too would press
  // twice for one touch.
  copied.button.which = SDL_TOUCH_MOUSEID;
  copied.button.button = SDL_BUTTON_LEFT;
  EXPECT_FALSE(t.translate(copied));

  // Finger 8 arrives while finger 7 is still down, so neither its press nor its release may reach
  // the game; a release let through would end the press of finger 7.
  SDL_Event second = down;
  second.tfinger.fingerId = 8;
  EXPECT_FALSE(t.translate(second));
  second.type = SDL_FINGERUP;
  EXPECT_FALSE(t.translate(second));

  SDL_Event move = down;
  move.type = SDL_FINGERMOTION;
  move.tfinger.x = 0.5f;
  p = t.translate(move);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->phase, PointerEvent::Phase::Move);
  EXPECT_EQ(p->screen.x, 50.0f);

  SDL_Event up = down;
  up.type = SDL_FINGERUP;
  p = t.translate(up);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->phase, PointerEvent::Phase::Up);
  // Once the first finger is up, another one can take over.
  second.type = SDL_FINGERDOWN;
  EXPECT_TRUE(t.translate(second));
}

namespace {

SDL_Event keyEvent(SDL_Keycode key, Uint16 mod, bool down = true) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  return e;
}

// What a frame of input holds once the translated events are in.
std::vector<engine::TextEvent> frameText(engine::Input& in) {
  // Starting the frame makes the queued events readable, so the tests look at textEvents() and
  // keysDownThisFrame() only after it.
  in.beginFrame();
  return in.textEvents();
}

}  // namespace

TEST(TextTranslator, PasteKeysReadTheClipboardInsteadOfBeingKeys) {
  int reads = 0;
  // Counting the calls shows that the clipboard is read only for a paste. The spaces and the
  // newline around the name must come through untouched.
  const engine::TextTranslator t([&reads] {
    ++reads;
    return std::string("  Ayşe\n");
  });
  using Kind = engine::TextEvent::Kind;
  // The flag says whether the event pastes. The last two rows are the near misses: V alone or with
  // Shift stays an ordinary key.
  const std::pair<SDL_Event, bool> cases[] = {
      {keyEvent(SDLK_v, KMOD_LCTRL), true},    {keyEvent(SDLK_v, KMOD_RCTRL), true},
      {keyEvent(SDLK_v, KMOD_LGUI), true},     {keyEvent(SDLK_INSERT, KMOD_LSHIFT), true},
      {keyEvent(SDLK_PASTE, KMOD_NONE), true}, {keyEvent(SDLK_v, KMOD_NONE), false},
      {keyEvent(SDLK_v, KMOD_LSHIFT), false},
  };
  for (const auto& [event, pastes] : cases) {
    // A new Input for each case keeps the events of one from being counted in the next.
    engine::Input in;
    reads = 0;
    EXPECT_TRUE(t.translate(event, in));
    const auto text = frameText(in);
    ASSERT_EQ(text.size(), 1u) << event.key.keysym.sym << " " << event.key.keysym.mod;
    if (pastes) {
      EXPECT_EQ(text[0].kind, Kind::Pasted);
      EXPECT_EQ(text[0].utf8, "  Ayşe\n") << "the field cleans it";
      EXPECT_EQ(reads, 1);
      // A paste must not also count as a press of V, or one stroke would act twice.
      EXPECT_TRUE(in.keysDownThisFrame().empty());
    } else {
      EXPECT_EQ(text[0].kind, Kind::Key);
      EXPECT_EQ(in.keysDownThisFrame(), std::vector<std::string>({"v"}));
      EXPECT_EQ(reads, 0);
    }
  }
  // Letting go of the keys pastes nothing more.
  engine::Input in;
  t.translate(keyEvent(SDLK_v, KMOD_LCTRL, false), in);
  EXPECT_TRUE(frameText(in).empty());
}

TEST(TextTranslator, TypingAndCompositionsBecomeTextEvents) {
  const engine::TextTranslator t([] { return std::string(); });
  engine::Input in;
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::strcpy(typed.text.text, "ğ");
  SDL_Event editing{};
  editing.type = SDL_TEXTEDITING;
  std::strcpy(editing.edit.text, "ş");
  SDL_Event longEditing{};
  longEditing.type = SDL_TEXTEDITING_EXT;
  // The translator frees this text, so it has to come from SDL's allocator; a literal would not
  // do. It is also longer than the fixed array in the plain editing event, which is why SDL has
  // the extended one.
  longEditing.editExt.text = SDL_strdup("İstanbul'da uzun bir kelime yazılıyor");
  SDL_Event other{};
  other.type = SDL_MOUSEMOTION;
  EXPECT_TRUE(t.translate(typed, in));
  EXPECT_TRUE(t.translate(editing, in));
  EXPECT_TRUE(t.translate(longEditing, in));  // and frees the text
  EXPECT_TRUE(t.translate(keyEvent(SDLK_BACKSPACE, KMOD_NONE), in));
  EXPECT_FALSE(t.translate(other, in));
  using Kind = engine::TextEvent::Kind;
  const auto text = frameText(in);
  // Four of the five events leave a text event, in the order they were sent; the mouse motion is
  // refused and adds nothing.
  ASSERT_EQ(text.size(), 4u);
  EXPECT_EQ(text[0].kind, Kind::Typed);
  EXPECT_EQ(text[0].utf8, "ğ");
  EXPECT_EQ(text[1].kind, Kind::Composing);
  EXPECT_EQ(text[1].utf8, "ş");
  EXPECT_EQ(text[2].kind, Kind::Composing);
  EXPECT_EQ(text[2].utf8, "İstanbul'da uzun bir kelime yazılıyor");
  EXPECT_EQ(text[3].kind, Kind::Key);
  EXPECT_EQ(text[3].utf8, "backspace");
}

TEST(TextTranslator, TheWindowPastesTheSystemClipboardIntoTheFocusedField) {
  rendertest::SceneWindow w(false);
  ASSERT_TRUE(w.ok());
  engine::Object& canvas = *w.engine->find("Canvas");
  auto& rect = canvas.createChild("Name").add<engine::RectTransform>();
  rect.sizeDelta = {600, 120};
  rect.object().add<engine::Image>();
  auto& field = rect.object().add<engine::InputField>();
  // The pasted name is longer than this, so the field has to cut it.
  field.characterLimit = 20;
  w.frames(1);
  field.focus();
  w.frames(1);
  ASSERT_EQ(SDL_SetClipboardText("  Zeynep\tKaradeniz-Öztürk-Yılmaz \n"), 0) << SDL_GetError();
  SDL_Event paste = keyEvent(SDLK_v, KMOD_LCTRL);
  // Pushed into SDL's own queue, so the event takes the window's path instead of a direct call to
  // the translator.
  ASSERT_EQ(SDL_PushEvent(&paste), 1);
  w.frames(1);
  // The outer blanks are gone, the tab is a space, and the cut falls after 20 characters: 6 + 1 +
  // 9 + 1 + 3. That is 21 bytes, since Ö takes two in UTF-8, so the limit counts characters.
  EXPECT_EQ(field.text(), "Zeynep Karadeniz-Özt");
}
