#include <gtest/gtest.h>

#include "engine/window/InputTranslator.h"

using engine::PointerEvent;
using engine::PointerTranslator;

TEST(InputTranslator, KeysGetTheEnginesNames) {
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
  EXPECT_EQ(p->screen, glm::vec2(1.0f, 1919.0f));
  e.type = SDL_MOUSEBUTTONUP;
  e.button.x = 539;
  e.button.y = 959;
  p = t.translate(e);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->phase, PointerEvent::Phase::Up);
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
  EXPECT_EQ(p->screen, glm::vec2(25.0f, 50.0f));

  SDL_Event copied{};
  copied.type = SDL_MOUSEBUTTONDOWN;
  copied.button.which = SDL_TOUCH_MOUSEID;
  copied.button.button = SDL_BUTTON_LEFT;
  EXPECT_FALSE(t.translate(copied));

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
