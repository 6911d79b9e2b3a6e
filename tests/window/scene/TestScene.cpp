/*
 * Builds a small 3D scene and a user interface wholly from code, so that a screenshot has known
 * colours at known places. load sets up the outline pass if asked, registers a builder under a
 * name and loads it at once; the builder creates the objects and stores pointers to the widgets
 * that tests look at. Those pointers are null until load has run, and the centre methods need
 * them. The builder and the button's handler both capture this, so the TestScene has to stay at
 * one address while they can be called.
 */
#include "tests/window/scene/TestScene.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/OutlineRenderer.h"

namespace rendertest {
namespace {

using glm::mat4;
using glm::vec3;
using glm::vec4;

// The matrix scales first, then turns, then moves, so a part is stretched along its own axes and
// `p` is where its origin ends up.
mat4 at(vec3 p, vec3 eulerDegrees = vec3(0), vec3 s = vec3(1)) {
  mat4 m = glm::translate(mat4(1), p);
  m = m * glm::mat4_cast(engine::Transform::fromEuler(eulerDegrees));
  return glm::scale(m, s);
}

engine::Mesh airplane() {
  namespace shapes = engine::shapes;
  const vec4 body(0.95f, 0.33f, 0.25f, 1), wing(0.98f, 0.85f, 0.3f, 1), glass(0.3f, 0.55f, 0.85f, 1);
  engine::MeshBuilder b;
  // Cylinders and cones stand along y, so a turn of 90 degrees about x lays them along z. The body
  // is 3.2 long and reaches z = 1.6; the nose cone is 0.9 long, so its centre goes at 1.6 + 0.45 =
  // 2.05 to meet it without a gap.
  b.add(shapes::cylinder(0.45f, 3.2f, 8), at({0, 0, 0}, {90, 0, 0}), body);
  b.add(shapes::cone(0.45f, 0.9f, 8), at({0, 0, 2.05f}, {90, 0, 0}), body);
  b.add(shapes::box({4.6f, 0.12f, 0.9f}), at({0, -0.1f, 0.3f}), wing);
  b.add(shapes::box({1.6f, 0.1f, 0.5f}), at({0, 0.1f, -1.4f}), wing);
  b.add(shapes::box({0.1f, 0.8f, 0.6f}), at({0, 0.5f, -1.4f}), body);
  b.add(shapes::sphere(0.32f, 8, 4), at({0, 0.35f, 0.9f}, {}, {1, 0.7f, 1.4f}), glass);
  return b.build();
}

engine::Mesh landscape() {
  namespace shapes = engine::shapes;
  engine::MeshBuilder b;
  b.add(shapes::plane({40, 40}), at({0, -2.5f, 8}), vec4(0.45f, 0.75f, 0.35f, 1));
  b.add(shapes::sphere(3.0f, 10, 6), at({-3.5f, -3.6f, 9}, {}, {1.6f, 1, 1.2f}), vec4(0.38f, 0.68f, 0.3f, 1));
  // The trunk is 1.2 high and centred at -1.9, so it stands on the ground at -2.5 and ends at
  // -1.3. The crown's cone starts at -1.4, which hides the joint.
  b.add(shapes::cylinder(0.18f, 1.2f, 6), at({3.2f, -1.9f, 5}), vec4(0.55f, 0.36f, 0.2f, 1));
  b.add(shapes::cone(0.9f, 2.2f, 7), at({3.2f, -0.3f, 5}), vec4(0.2f, 0.55f, 0.3f, 1));
  b.add(shapes::sphere(1.1f, 12, 8), at({-2.6f, 2.6f, 10}), vec4(0.35f, 0.6f, 0.95f, 1));
  return b.build();
}

engine::Object& meshObject(engine::Scene& s, const char* name, engine::Mesh mesh, vec3 position, vec3 euler) {
  auto& o = s.create(name);
  o.transform().setPosition(position);
  o.transform().setEulerAngles(euler);
  auto& r = o.add<engine::MeshRenderer>();
  // The mesh is moved in, and each object gets a mesh and a material of its own, so changing one
  // leaves the others alone.
  r.mesh = std::make_shared<engine::Mesh>(std::move(mesh));
  r.materials.push_back(std::make_shared<engine::Material>("Lit"));
  return o;
}

engine::RectTransform& rect(engine::Object& parent, const char* name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
  auto& r = parent.createChild(name).add<engine::RectTransform>();
  // Both anchors sit on one point of the parent, so the widget keeps the given size instead of
  // stretching with the parent.
  r.anchorMin = r.anchorMax = anchor;
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  return r;
}

// A small checked picture, made in code so the test needs no picture files.
engine::Picture* checker(engine::Engine& e) {
  std::vector<uint8_t> px(8 * 8 * 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Integer division groups the pixels into squares of 2 x 2: (0, 0) gives 0 and is dark, (2,
      // 0) gives 1 and is light, (2, 2) gives 2 and is dark again.
      const bool dark = ((x / 2) + (y / 2)) % 2 == 0;
      uint8_t* p = &px[static_cast<size_t>(y * 8 + x) * 4];
      p[0] = dark ? 40 : 250;
      p[1] = dark ? 60 : 250;
      p[2] = dark ? 160 : 250;
      p[3] = 255;
    }
  return e.resources().addPicture("RenderTest/checker", 8, 8, std::move(px));
}

glm::vec2 centreOf(const engine::Object& o, const engine::Engine&) {
  glm::vec2 c[4];
  // Corners 0 and 2 are opposite, so their average is the middle. It is in canvas units, and the
  // canvas turns it into screen pixels.
  o.rectTransform()->worldCorners(c);
  const auto* canvas = o.rectTransform()->canvas();
  return canvas->canvasToScreen((c[0] + c[2]) * 0.5f);
}

}  // namespace

void TestScene::load(engine::Engine& e, bool outline) {
  if (outline) {
    auto& feature = atlas::OutlineRenderer::install(e.pipeline(), e.settings());
    // The colour is set before the features are recreated, so that they are built with the scene's
    // outline colour and not with the one from the settings.
    feature.passSettings.outlineColor = kOutline;
    e.pipeline().recreateFeatures();
  }
  // The name given here must match the one in loadNow below, which is what runs this builder.
  e.scenes().add("RenderTest", 0, [this, &e](engine::Scene& s) {
    auto& cam = s.create("Camera").add<engine::Camera>();
    cam.backgroundColor = kSky;
    cam.fieldOfView = 55.0f;
    cam.object().transform().setPosition({0, 2.2f, -7.5f});
    cam.object().transform().setEulerAngles({12, 0, 0});
    auto& sun = s.create("Sun").add<engine::Light>();
    sun.object().transform().setEulerAngles({50, -35, 0});
    sun.intensity = 0.75f;
    sun.ambient = vec3(0.4f, 0.42f, 0.48f);
    meshObject(s, "Landscape", landscape(), {0, 0, 0}, {0, 0, 0});
    meshObject(s, "Airplane", airplane(), {0, 0.6f, 1.5f}, {-8, 28, 12});

    auto& canvasObject = s.create("Canvas");
    canvasObject.add<engine::RectTransform>();
    canvasObject.add<engine::Canvas>();
    auto& panelRect = rect(canvasObject, "Panel", {0.5f, 1.0f}, {0, -250}, {980, 300});
    panel = &panelRect.object().add<engine::Image>();
    panel->color = kPanel;
    panel->cornerRadius = 48;
    panel->shadowOffset = {0, -12};
    panel->shadowOpacity = 0.35f;
    // The label is a child of the panel, so its anchor is a point of the panel and it moves along
    // with it.
    auto& labelRect = rect(panelRect.object(), "Label", {0.5f, 0.5f}, {0, 0}, {900, 200});
    label = &labelRect.object().add<engine::Text>();
    label->text = kLabel;
    label->fontSize = 72;
    label->minFontSize = 40;
    label->color = vec4(0.12f, 0.14f, 0.2f, 1);

    auto& timerRect = rect(canvasObject, "Timer", {0.0f, 1.0f}, {150, -560}, {160, 160});
    auto& timer = timerRect.object().add<engine::Image>();
    timer.color = vec4(0.96f, 0.45f, 0.2f, 1);
    timer.fillMethod = engine::Image::Fill::Radial;
    timer.fillAmount = 0.7f;
    // The radius is half of the 160 side, which makes the square a disc.
    timer.cornerRadius = 80;

    auto& pictureRect = rect(canvasObject, "Picture", {1.0f, 1.0f}, {-150, -560}, {160, 160});
    picture = &pictureRect.object().add<engine::Image>();
    picture->picture = checker(e);

    auto& buttonRect = rect(canvasObject, "Button", {0.5f, 0.0f}, {0, 220}, {600, 180});
    auto& buttonImage = buttonRect.object().add<engine::Image>();
    buttonImage.color = kButton;
    // Half of the height of 180, so the button's ends are full half circles.
    buttonImage.cornerRadius = 90;
    buttonImage.shadowOffset = {0, -10};
    buttonImage.shadowOpacity = 0.3f;
    button = &buttonRect.object().add<engine::Button>();
    // A tap leaves two traces, the count and the new text, so a test can check the input and the
    // redrawn label separately.
    button->onClick = [this] {
      ++taps;
      label->text = kTapped;
      engine::Log::info("button tapped");
    };
    auto& captionRect = rect(buttonRect.object(), "Caption", {0.5f, 0.5f}, {0, 0}, {560, 160});
    auto& caption = captionRect.object().add<engine::Text>();
    caption.text = "Dokun";
    caption.fontSize = 64;
    caption.bold = true;
    caption.outlineWidth = 4;
    caption.color = vec4(1);
  });
  e.scenes().loadNow("RenderTest");
}

// The centre is worked out from the current layout on each call, so it follows a change of the
// window's size.
glm::vec2 TestScene::buttonCentre(const engine::Engine& e) const { return centreOf(button->object(), e); }
glm::vec2 TestScene::panelCentre(const engine::Engine& e) const { return centreOf(panel->object(), e); }

}  // namespace rendertest
