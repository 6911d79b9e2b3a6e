// The start screen: the title, the player's plane hovering among clouds, the start button and the
// language toggle with its small menu (English or Turkish).
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/SheetCells.h"
#include "game/content/UiText.h"
#include "game/presentation/ChildrenOpacity.h"
#include "game/presentation/ChildrenRaycast.h"
#include "game/presentation/RatioToFOV.h"
#include "game/presentation/SoundCaller.h"
#include "game/progress/PlayerData.h"
#include "game/scenes/RaceModels.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/StartMenuMotions.h"
#include "game/scenes/WorldKit.h"
#include "game/start/StartMenuManager.h"

namespace atlas {

using namespace kit;

namespace {

// The player's plane (in the livery of the saved character) hovering in the sky, clouds drifting past.
void buildSky(engine::Scene& scene, engine::Settings& s, engine::Resources& res) {
  engine::Camera& view =
      camera(scene, "Camera", s.getVec3("start.camera.position", {0.0f, 1.0f, -10.0f}),
             s.getVec3("start.camera.lookAt", {0.0f, 0.4f, 0.0f}), s.getFloat("start.camera.fov", 40.0f), true);
  RatioToFOV::keepWidth(view.object(), s);  // as wide a view on screens up to 9:21
  sun(scene, "Sun", {40.0f, -30.0f, 0.0f}, true);

  engine::Object& flyer = scene.create("Flyer");
  flyer.transform().setLocalPosition(s.getVec3("start.plane.position", {0.0f, 0.6f, 0.0f}));
  flyer.transform().setLocalEulerAngles(s.getVec3("start.plane.rotation", {8.0f, 215.0f, 0.0f}));
  engine::Object& hovering = flyer.createChild("Hover");
  hovering.add<engine::Animator>(motions::hover());
  engine::Object& plane = racemodels::plane(hovering, "Plane", res);
  plane.find("Propeller")->add<engine::Animator>(motions::propeller());
  const PlayerData* player = PlayerData::instance;
  const int livery = player && player->charData.charSelected ? player->GetChar() : 0;
  if (engine::Material* paint = plane.get<engine::MeshRenderer>()->material(1))
    paint->setMainTextureOffset(art::sheet::cellOffset(livery));

  // Clouds far behind, each drifting across on its own track.
  const glm::vec3 lanes[] = {{-9.0f, 4.2f, 14.0f}, {8.0f, -3.5f, 18.0f}, {-3.0f, -5.5f, 10.0f}};
  const float periods[] = {38.0f, 46.0f, 30.0f};
  for (int i = 0; i < 3; ++i) {
    engine::Object& lane = scene.create("Cloud" + std::to_string(i));
    const glm::vec3 from = lanes[i], to = lanes[i] * glm::vec3(-1.0f, 1.0f, 1.0f);
    lane.add<engine::Animator>(motions::drift(from, to, periods[i]));
    // The scenery stands out of its carrier's +z; here it stands on y.
    engine::Object& cloud = racemodels::cloud(lane, "Puff", i);
    cloud.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    cloud.transform().setLocalScale(glm::vec3(1.6f));
  }
}

// A language button: its first child is the caption (the code the toggle shows), then the name.
engine::Button& languageButton(engine::Object& menu, const std::string& name, float y, const char* code, int nameId,
                               std::function<void()> onClick) {
  engine::Button& b =
      kit::button(menu, name, anchors::top, {0, y}, {460, 140}, colors::panelSoft, std::move(onClick), 40);
  label(b.object(), "Caption", anchors::left, {36, 0}, {120, 100}, code,
        {.size = 60, .color = colors::player, .bold = true, .align = engine::Text::Align::Left});
  localized(b.object(), "Name", anchors::right, {-36, 0}, {280, 100}, nameId,
            {.size = 52, .bold = true, .align = engine::Text::Align::Right});
  b.interactable = false;  // the menu opens closed
  return b;
}

}  // namespace

void buildStartMenu(engine::Scene& scene) {
  engine::Engine& e = scene.engine();
  engine::Settings& s = e.settings();
  // Left alone, the screen only drifts (the plane hovering under the title).
  scene.setCalm(true);
  engine::Object& controller = scene.create("StartMenu");
  controller.add<SoundCaller>();
  auto& manager = controller.add<StartMenuManager>();
  buildSky(scene, s, e.resources());

  engine::Object& canvas = kit::canvas(scene, "Canvas", 0);
  localized(canvas, "Title", anchors::top, {0, -200}, {1000, 220}, UiText::gameTitle,
            {.size = 140, .color = colors::white, .bold = true, .outline = 10});

  StartMenuManager::UiElements ui;
  ui.startButton = &kit::button(
      canvas, "Start", anchors::bottom, {0, 300}, {720, 230}, colors::player, [&manager] { manager.StartGame(); }, 115);
  localized(ui.startButton->object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::startButton,
            {.size = 100, .color = colors::white, .bold = true});

  auto& toggle = kit::button(
      canvas, "LangToggle", anchors::topRight, {-40, -40}, {250, 130}, colors::panel,
      [&manager] { manager.OpenLangMenu(); }, 65);
  picture(toggle.object(), "Icon", anchors::left, {30, 0}, {80, 80}, e.resources().picture("Icons/language"));
  ui.langText = &label(toggle.object(), "Code", anchors::right, {-30, 0}, {110, 100}, "EN",
                       {.size = 56, .bold = true, .align = engine::Text::Align::Right});

  // The language menu hangs under the toggle; closed, its group is see-through and lets touches pass.
  auto& panel = image(canvas, "LangMenu", anchors::topRight, {-40, -200}, {520, 500}, colors::panel, 48);
  panel.shadowOffset = {0.0f, -8.0f};
  panel.shadowOpacity = 0.25f;
  engine::Object& menu = panel.object();
  menu.add<ChildrenOpacity>().opacity = 0.0f;
  menu.add<ChildrenRaycast>().raycastTarget = false;
  ui.langBG = &menu.add<engine::Animator>(motions::languagePanel());
  localized(menu, "Title", anchors::top, {0, -30}, {460, 90}, UiText::startChooseLanguage,
            {.size = 46, .color = colors::inkSoft, .bold = true, .minSize = 32});
  ui.langButtons.push_back(&languageButton(menu, "LangEN", -140, "EN", UiText::startLanguageEnglish,
                                           [&manager] { manager.SetLanguage(0); }));
  ui.langButtons.push_back(&languageButton(menu, "LangTR", -310, "TR", UiText::startLanguageTurkish,
                                           [&manager] { manager.SetLanguage(1); }));

  manager.wire(ui, s.getFloat("start.leaveSeconds", 1.0f));
}

}  // namespace atlas
