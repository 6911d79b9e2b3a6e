#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/LabelCache.h"
#include "engine/render/gl/Renderer.h"
#include "engine/render/gl/UiRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/window/WindowFixture.h"

using rendertest::SceneWindow;
using rendertest::Shot;
using rendertest::TestScene;

namespace {

constexpr float kTolerance = 0.04f;

void expectColor(const Shot& s, glm::vec2 at, glm::vec4 expected, const char* what) {
  const glm::vec4 c = s.at(at);
  EXPECT_NEAR(c.r, expected.r, kTolerance) << what << " at " << at.x << "," << at.y;
  EXPECT_NEAR(c.g, expected.g, kTolerance) << what;
  EXPECT_NEAR(c.b, expected.b, kTolerance) << what;
  EXPECT_EQ(c.a, 1.0f) << what << ": a capture is opaque";
}

// Pixels of the 3D view (between the panel and the button) that have the outline's colour.
int outlinePixels(const Shot& s) { return s.count({0, 250}, {s.width, 700}, TestScene::kOutline, 0.03f); }

}  // namespace

TEST(SceneRender, SkyMeshesOutlinesImagesAndTextAreDrawn) {
  SceneWindow w;
  ASSERT_TRUE(w.ok());
  w.frames(3);
  const Shot s = w.shot("scene");
  ASSERT_EQ(s.width, 540);
  ASSERT_EQ(s.height, 960);
  expectColor(s, {4, 700}, TestScene::kSky, "sky");

  // The airplane's body, found where the camera says its centre is, is lit red.
  const auto* camera = w.engine->findComponent<engine::Camera>();
  const glm::vec3 plane = camera->worldToScreenPoint(w.engine->find("Airplane")->transform().position());
  const glm::vec4 body = s.at(glm::vec2(plane));
  EXPECT_GT(body.r, body.g + 0.3f);
  EXPECT_GT(body.r, body.b + 0.3f);
  EXPECT_GT(outlinePixels(s), 800);

  // The panel above its label, the label's dark letters, the button beside its caption.
  const glm::vec2 panel = w.scene.panelCentre(*w.engine);
  expectColor(s, panel + glm::vec2(0, 60), TestScene::kPanel, "panel");
  const int letters = s.count(glm::ivec2(panel) - glm::ivec2(220, 30), glm::ivec2(panel) + glm::ivec2(220, 30),
                              w.scene.label->color, 0.1f);
  EXPECT_GT(letters, 400);
  const glm::vec2 button = w.scene.buttonCentre(*w.engine);
  expectColor(s, button + glm::vec2(-120, 0), TestScene::kButton, "button");
  // White letters with a dark rim on the button.
  EXPECT_GT(
      s.count(glm::ivec2(button) - glm::ivec2(60, 20), glm::ivec2(button) + glm::ivec2(60, 20), glm::vec4(1), 0.05f),
      150);
  // Rounded corners: the panel's corner pixel shows what is behind it.
  const glm::vec4 corner = s.at(panel + glm::vec2(-243, 73));
  EXPECT_GT(glm::distance(glm::vec3(corner), glm::vec3(TestScene::kPanel)), 0.1f);

  // The timer is filled 70 % clockwise from the top: its right side is orange, its upper left is not.
  const glm::vec2 timer(75, 960 - 280);
  const glm::vec4 orange(0.96f, 0.45f, 0.2f, 1.0f);
  expectColor(s, timer + glm::vec2(25, 0), orange, "filled part of the timer");
  EXPECT_GT(glm::distance(s.at(timer + glm::vec2(-20, 20)), orange), 0.2f);
  // The picture shows both colours of its checks.
  const glm::ivec2 pic(465, 960 - 280);
  EXPECT_GT(s.count(pic - glm::ivec2(30), pic + glm::ivec2(30), glm::vec4(0.98f, 0.98f, 0.98f, 1), 0.05f), 100);
  EXPECT_GT(s.count(pic - glm::ivec2(30), pic + glm::ivec2(30), glm::vec4(0.16f, 0.24f, 0.63f, 1), 0.08f), 100);
}

TEST(SceneRender, WithoutTheOutlinePassThereAreNoOutlines) {
  SceneWindow w(false);
  ASSERT_TRUE(w.ok());
  w.frames(3);
  EXPECT_LT(outlinePixels(w.shot("no-outline")), 20);
}

TEST(SceneRender, TapReachesTheButtonWhichShowsItsPressedLook) {
  SceneWindow w;
  ASSERT_TRUE(w.ok());
  w.frames(2);
  const glm::vec2 button = w.scene.buttonCentre(*w.engine);
  const glm::vec2 beside = button + glm::vec2(-120, 0);
  w.engine->input().queuePointer({engine::PointerEvent::Phase::Down, button});
  w.frames(2);
  ASSERT_TRUE(w.scene.button->pressed());
  expectColor(w.shot("pressed"), beside, TestScene::kButton * engine::gl::UiRenderer::kPressedTint, "pressed button");
  w.engine->input().queuePointer({engine::PointerEvent::Phase::Up, button});
  w.frames(2);
  EXPECT_EQ(w.scene.taps, 1);
  EXPECT_EQ(w.scene.label->text, TestScene::kTapped);
  expectColor(w.shot("released"), beside, TestScene::kButton, "released button");

  w.scene.button->interactable = false;
  w.frames(1);
  // Half see-through and greyer: the scene behind shows.
  const glm::vec4 disabled = w.shot("disabled").at(beside);
  EXPECT_GT(glm::distance(glm::vec3(disabled), glm::vec3(TestScene::kButton)), 0.08f);
}

TEST(SceneRender, LabelsAreDrawnAgainOnlyWhenTheirTextSizeOrColourChange) {
  SceneWindow w;
  ASSERT_TRUE(w.ok());
  w.frames(2);
  const auto* labels = w.renderer().labels();
  engine::Text& text = *w.scene.label;
  auto revision = [&] { return labels->find(text)->revision; };
  const int first = revision();
  w.frames(5);
  EXPECT_EQ(revision(), first);
  text.color.a = 0.5f;  // a fade is the shader's work
  w.frames(1);
  EXPECT_EQ(revision(), first);
  text.text = "Yeni metin";
  w.frames(2);
  EXPECT_EQ(revision(), first + 1);
  text.color = {0.8f, 0.1f, 0.1f, 1.0f};
  w.frames(1);
  EXPECT_EQ(revision(), first + 2);
  text.fontSize = 60.0f;
  w.frames(1);
  EXPECT_EQ(revision(), first + 3);
}

TEST(SceneRender, OpenGlEsDrawsTheSamePicture) {
  std::vector<uint8_t> core, es;
  {
    SceneWindow w;
    ASSERT_TRUE(w.ok());
    w.frames(3);
    core = w.shot("core").rgba;
  }
  engine::WindowOptions options;
  options.gles = true;
  SceneWindow w(true, options);
  ASSERT_TRUE(w.ok());
  w.frames(3);
  es = w.shot("es").rgba;
  ASSERT_EQ(core.size(), es.size());
  size_t differing = 0;
  for (size_t i = 0; i < core.size(); ++i) differing += std::abs(core[i] - es[i]) > 2 ? 1 : 0;
  EXPECT_LT(differing, core.size() / 1000);
}

TEST(SceneRender, ScreenshotBeforeAnyFrameSaysWhy) {
  SceneWindow w;
  ASSERT_TRUE(w.ok());
  std::string error;
  EXPECT_FALSE(w.backend->screenshot(*w.engine, "/tmp/never.png", error));
  EXPECT_EQ(error, "no frame has been shown yet");
}

TEST(SceneRender, AFocusedTextFieldShowsTypedTextAndABlinkingCaret) {
  SceneWindow w;
  ASSERT_TRUE(w.ok());
  // A field over the open ground, below the picture.
  engine::Object& canvas = *w.engine->find("Canvas");
  auto& rect = canvas.createChild("Name").add<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
  rect.anchoredPosition = {0, -300};
  rect.sizeDelta = {700, 140};
  rect.object().add<engine::Image>().color = glm::vec4(1);
  auto& field = rect.object().add<engine::InputField>();
  auto& labelRect = rect.object().createChild("Text").add<engine::RectTransform>();
  labelRect.stretch();
  auto& label = labelRect.object().add<engine::Text>();
  label.alignment = engine::Text::Align::Left;
  label.color = {0.1f, 0.1f, 0.1f, 1.0f};
  field.textComponent = &label;
  field.focus();
  w.engine->input().queueText("Ayşe");
  w.frames(1);
  EXPECT_EQ(field.text(), "Ayşe");

  // Dark pixels in the empty right part of the field: the caret, when it is shown.
  const glm::vec2 centre = w.scene.panelCentre(*w.engine) * glm::vec2(1, 0) + glm::vec2(0, 480 - 150);
  auto caretPixels = [&](const char* name) {
    const Shot s = w.shot(name);
    return s.count(glm::ivec2(centre) + glm::ivec2(-200, -25), glm::ivec2(centre) + glm::ivec2(100, 25), label.color,
                   0.1f);
  };
  int shown = -1, hidden = -1;
  for (int i = 0; i < 60 && (shown < 0 || hidden < 0); ++i) {
    w.frames(1);
    const bool visible = std::fmod(w.engine->time().realtime(), 1.0) < 0.5;
    const int n = caretPixels(visible ? "caret-on" : "caret-off");
    (visible ? shown : hidden) = n;
  }
  // A caret of about 2 x 45 pixels comes and goes beside the letters.
  EXPECT_GT(shown, hidden + 40);
}

// An opaque panel is drawn as its inside, filled plainly, and a frame of rounded corners and a pixel's
// edge around it: upright or turned, the two meet without a pixel of what lies behind showing between.
TEST(SceneRender, AnOpaquePanelIsWholeAlongItsSidesUprightAndTurned) {
  for (const float degrees : {0.0f, 7.0f}) {
    SCOPED_TRACE(degrees);
    SceneWindow w;
    ASSERT_TRUE(w.ok());
    w.scene.panel->object().transform().setLocalEulerAngles({0.0f, 0.0f, degrees});
    w.frames(3);
    const Shot s = w.shot(degrees == 0.0f ? "panel-upright" : "panel-turned");
    const engine::RectTransform& rt = *w.scene.panel->object().rectTransform();
    const glm::mat4 world = w.scene.panel->object().transform().localToWorld();
    const float scale = rt.canvas()->scaleFactor();
    const glm::vec2 size = rt.size() * scale;  // pixels
    const float clear = w.scene.panel->cornerRadius * scale + 2.0f;
    auto screen = [&](glm::vec2 pixels) {
      return rt.canvas()->canvasToScreen(glm::vec2(world * glm::vec4(rt.rectMin() + pixels / scale, 0.0f, 1.0f)));
    };
    // Every pixel from 2 to 14 pixels inside each side, between the rounded corners (the label lies
    // farther in).
    int wrong = 0, seen = 0;
    for (float in = 2.0f; in <= 14.0f; in += 1.0f) {
      for (float along = clear; along <= size.x - clear; along += 1.0f)
        for (const float y : {in, size.y - in}) {
          ++seen;
          if (glm::distance(s.at(screen({along, y})), TestScene::kPanel) > kTolerance) ++wrong;
        }
      for (float along = clear; along <= size.y - clear; along += 1.0f)
        for (const float x : {in, size.x - in}) {
          ++seen;
          if (glm::distance(s.at(screen({x, along})), TestScene::kPanel) > kTolerance) ++wrong;
        }
    }
    EXPECT_GT(seen, 10000);
    EXPECT_EQ(wrong, 0);
  }
}

// An opaque image leaves out of its shadow, and fills without blending, what it surely hides: also for a
// pill (the test scene's button) and a round button, turned or not. Nothing may show of that: the
// picture is the one drawn when the images are a hair short of opaque, where every quad is drawn whole.
TEST(SceneRender, OpaquePillsAndRoundButtonsHideJustWhatTheyCover) {
  for (const float degrees : {0.0f, 20.0f}) {
    SCOPED_TRACE(degrees);
    SceneWindow w;
    ASSERT_TRUE(w.ok());
    auto* pill = w.scene.button->object().get<engine::Image>();
    ASSERT_NE(pill, nullptr);
    auto& roundRect = w.scene.panel->object().parent()->createChild("Round").add<engine::RectTransform>();
    roundRect.anchorMin = roundRect.anchorMax = {0.5f, 0.0f};
    roundRect.anchoredPosition = {0, 520};
    roundRect.sizeDelta = {200, 200};
    auto& round = roundRect.object().add<engine::Image>();
    round.color = TestScene::kButton;
    round.cornerRadius = 100;
    round.shadowOffset = {0, -10};
    round.shadowOpacity = 0.3f;
    for (engine::Image* image : {pill, &round}) image->object().transform().setLocalEulerAngles({0, 0, degrees});
    w.frames(2);
    const Shot opaque = w.shot(degrees == 0.0f ? "pill-opaque" : "pill-opaque-turned");
    for (engine::Image* image : {pill, &round}) image->color.a = 0.999f;
    w.frames(2);
    const Shot nearly = w.shot(degrees == 0.0f ? "pill-nearly" : "pill-nearly-turned");
    ASSERT_EQ(opaque.rgba.size(), nearly.rgba.size());
    // Pixels with a channel more than a step apart.
    int off = 0;
    for (size_t i = 0; i + 3 < opaque.rgba.size(); i += 4) {
      bool differs = false;
      for (size_t c = 0; c < 3; ++c) differs = differs || std::abs(opaque.rgba[i + c] - nearly.rgba[i + c]) > 1;
      off += differs;
    }
    // Along a turned side the frame's pieces meet at corners placed by rounding, where the whole quad
    // has one straight side: a pixel whose centre lies on the side may fall either way. A hole too large
    // or a shadow left out where it shows would change whole runs of pixels along the edges.
    EXPECT_LE(off, degrees == 0.0f ? 0 : 4);
  }
}
