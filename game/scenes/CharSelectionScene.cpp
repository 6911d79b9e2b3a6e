// The character screen, "CharSelection": the six characters on a turning stand with their plane beside
// them, the arrows, the lock of a character not yet won, the select button and the name panel.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/InputField.h"
#include "game/art/Materials.h"
#include "game/art/Palette.h"
#include "game/art/Shaping.h"
#include "game/content/LocalizedText.h"
#include "game/content/UiText.h"
#include "game/presentation/RatioToFOV.h"
#include "game/presentation/SceneInteractable.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/Triggers.h"
#include "game/progress/PlayerData.h"
#include "game/scenes/RaceModels.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/StartMenuMotions.h"
#include "game/scenes/WorldKit.h"
#include "game/start/CharSelectManager.h"
#include "game/start/ChooseIdle.h"

namespace atlas {

using namespace kit;

namespace {

// The figures, the check of the saved character and the controller's count all use this number.
// Text ids are found by adding the index to UiText::charAda, so the names must have consecutive
// ids in the same order as the figures.
constexpr int kCharacters = 6;
constexpr float kStandHeight = 0.22f;

// A round two-tier stand, white with a coloured rim, its top at kStandHeight.
engine::Object& stand(engine::Object& parent) {
  engine::MeshBuilder b;
  b.add(engine::shapes::cylinder(0.85f, 0.12f, 24), art::at({0.0f, 0.06f, 0.0f}), art::palette::kBlue);
  // The lower tier reaches from 0 to 0.12 and this one, centred at 0.17 and 0.1 high, from 0.12 to
  // 0.22. That top is kStandHeight, so a change to either tier must be carried over there or the
  // figures float or sink.
  b.add(engine::shapes::cylinder(0.75f, 0.1f, 24), art::at({0.0f, 0.17f, 0.0f}), art::palette::kWhite);
  engine::Object& o = parent.createChild("Stand");
  auto& r = o.add<engine::MeshRenderer>();
  r.mesh = std::make_shared<engine::Mesh>(b.build());
  r.materials = {art::litMaterial()};
  return o;
}

// The stage: the figures of the six characters on their turning stand, the plane beside them.
void buildStage(engine::Scene& scene, engine::Engine& e, CharSelectManager::MenuVariables& menu) {
  // Positions, angles and times come from the settings; the values written here apply when a
  // setting is absent.
  engine::Settings& s = e.settings();
  engine::Resources& res = e.resources();
  engine::Camera& view = camera(scene, "Camera", s.getVec3("charSelect.camera.position", {0.0f, 2.4f, -7.5f}),
                                s.getVec3("charSelect.camera.lookAt", {0.5f, 1.0f, 0.0f}),
                                s.getFloat("charSelect.camera.fov", 40.0f), true);
  RatioToFOV::keepWidth(view.object(), s);  // as wide a view on screens up to 9:21
  sun(scene, "Sun", {35.0f, -35.0f, 0.0f}, true);

  engine::Object& stage = scene.create("Stage");
  // A meadow for the stand and the parked plane, out to the horizon.
  engine::Object& meadow = stage.createChild("Meadow");
  auto& grass = meadow.add<engine::MeshRenderer>();
  // The disc is 0.1 thick and centred at -0.05, which puts its upper face at height 0, where the
  // stand and the trees begin.
  grass.mesh = std::make_shared<engine::Mesh>(
      engine::MeshBuilder()
          .add(engine::shapes::cylinder(150.0f, 0.1f, 64), art::at({0.0f, -0.05f, 0.0f}), art::palette::kGrass)
          .build());
  grass.materials = {art::litMaterial()};
  // A few trees far off; the scenery models stand out of their carrier's +z, so each is turned upright.
  const glm::vec3 trees[] = {{-3.8f, 0.0f, 15.0f}, {-1.2f, 0.0f, 26.0f}, {3.4f, 0.0f, 17.0f}, {6.0f, 0.0f, 24.0f}};
  // The count must match the number of positions in `trees`, since i indexes that array.
  for (int i = 0; i < 4; ++i) {
    engine::Object& tree = racemodels::tree(meadow, "Tree" + std::to_string(i), i);
    tree.transform().setLocalPosition(trees[i]);
    tree.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  }
  // The stand and the figures are children of the turntable and turn with it; the plane's spot
  // hangs from the stage and stays still.
  engine::Object& turning = stage.createChild("Turntable");
  turning.add<engine::Animator>(motions::turntable(s.getFloat("charSelect.turnSeconds", 14.0f)));
  stand(turning);
  engine::Object& figure = turning.createChild("Figure");
  figure.transform().setLocalPosition({0.0f, kStandHeight, 0.0f});
  // One idle animator on the common parent serves all six characters, so changing the visible
  // figure needs no animator of its own.
  menu.charAnim = &figure.add<engine::Animator>(motions::characterIdle());
  figure.add<ChooseIdle>().states = {"Idle"};
  // Figures and bodies are added in index order, so entry k of charObjects and of charMeshes
  // belongs to character k. All six are built now and only the current one is active, which is why
  // menu.currentChar has to be set before this function runs.
  for (int k = 0; k < kCharacters; ++k) {
    engine::MeshRenderer* body = nullptr;
    engine::Object& look = racemodels::figure(figure, "Character" + std::to_string(k), k, res, body);
    look.setActive(k == menu.currentChar);
    // The name is stored as its text id written out in digits, not as the words themselves.
    menu.charObjects.push_back(Character{std::to_string(UiText::charAda + k), {&look}, nullptr});
    menu.charMeshes.push_back(body);
  }

  // The spot carries the plane's placement, so the model below it keeps its own transform.
  engine::Object& spot = stage.createChild("PlaneSpot");
  spot.transform().setLocalPosition(s.getVec3("charSelect.plane.position", {2.6f, 0.9f, 2.6f}));
  spot.transform().setLocalEulerAngles(s.getVec3("charSelect.plane.rotation", {-6.0f, 215.0f, 10.0f}));
  engine::Object& plane = racemodels::plane(spot, "Plane", res);
  // Relies on the plane model having a child called "Propeller".
  plane.find("Propeller")->add<engine::Animator>(motions::propeller());
  menu.plane = plane.get<engine::MeshRenderer>();
}

// The lock of a character not yet won, in the sky over the stand: the padlock (tap it and it shakes)
// and what opens the character.
void buildLock(engine::Object& canvas, engine::Resources& res, CharSelectManager::MenuVariables& menu) {
  // The outer object is what gets shown and hidden as menu.lockButton; the badge inside carries
  // the animation, the tap and the texts.
  engine::Object& lock = rect(canvas, "Lock", anchors::top, {0, -400}, {940, 230}).object();
  auto& badge = image(lock, "Badge", anchors::stretch, {0, 0}, {0, 0}, colors::panel, 50);
  badge.shadowOffset = {0.0f, -8.0f};
  badge.shadowOpacity = 0.25f;
  picture(badge.object(), "Icon", anchors::left, {40, 0}, {150, 150}, res.picture("Icons/lock"));
  localized(badge.object(), "Title", anchors::topLeft, {220, -22}, {680, 70}, UiText::charLocked,
            {.size = 52, .color = colors::warning, .bold = true, .align = engine::Text::Align::Left});
  menu.lockText = &label(badge.object(), "Text", anchors::bottomLeft, {220, 18}, {680, 120}, "",
                         {.size = 44, .color = colors::ink, .align = engine::Text::Align::Left, .minSize = 30});
  // The bump must listen for the same trigger that `shake` is given below, or a tap moves nothing.
  menu.lockAnim = &badge.object().add<engine::Animator>(motions::bump(triggers::Enter, 1.08f));
  auto& shake = badge.object().add<SceneInteractable>();
  shake.toPlay = menu.lockAnim;
  shake.trigger = triggers::Enter;
  // The component and the button sit on the same object, so the captured reference lasts as long
  // as the button does.
  badge.object().add<engine::Button>().onClick = [&shake] { shake.doInteract(); };
  menu.lockButton = &lock;
  // Starts hidden, whichever character comes first; the controller has the object through
  // menu.lockButton.
  lock.setActive(false);
}

// The name panel, which slides down from the top when a character is chosen.
void buildNamePanel(engine::Object& canvas, engine::Settings& s, CharSelectManager& manager,
                    CharSelectManager::MenuVariables& menu, const std::string& savedName) {
  // Offsets from the top edge of the screen. At 800 the panel, 660 high, has its lower edge still
  // 140 units above the screen; at -60 it hangs 60 units below the top.
  const glm::vec2 shown{0.0f, -60.0f}, hidden{0.0f, 800.0f};
  auto& panel = image(canvas, "NamePanel", anchors::top, hidden, {960, 660}, colors::panel, 60);
  panel.shadowOffset = {0.0f, -10.0f};
  panel.shadowOpacity = 0.3f;
  // The panel is built at `hidden` and slides between the same two points, so it does not jump
  // when the animation first takes hold.
  menu.nameInputPanel = &panel.object().add<engine::Animator>(motions::slide(shown, hidden));
  localized(panel.object(), "Title", anchors::top, {0, -40}, {880, 110}, UiText::charNameTitle,
            {.size = 64, .bold = true, .minSize = 44});

  auto& box = image(panel.object(), "NameField", anchors::top, {0, -180}, {860, 160}, colors::panelSoft, 30);
  auto& field = box.object().add<engine::InputField>();
  field.characterLimit = s.getInt("charSelect.nameLimit", 20);
  field.interactable = false;  // until the name panel is in use
  field.textComponent = &label(box.object(), "Text", anchors::stretch, {0, 0}, {-70, 0}, "",
                               {.size = 64, .bold = true, .align = engine::Text::Align::Left, .minSize = 40});
  field.placeholder =
      &localized(box.object(), "Placeholder", anchors::stretch, {0, 0}, {-70, 0}, UiText::charNamePlaceholder,
                 {.size = 56, .color = colors::inkSoft, .align = engine::Text::Align::Left});
  // Empty for a player who has not chosen a character yet, so the field then starts without a
  // name.
  field.setText(savedName);
  menu.inputField = &field;

  // Measured from the panel's middle, Back spans -420 to -40 and Confirm -10 to 430: a gap of 30
  // units, within the panel's half width of 480.
  auto& back = kit::button(
      panel.object(), "Back", anchors::bottom, {-230, 60}, {380, 160}, colors::panelSoft,
      [&manager] { manager.CancelName(); }, 80);
  localized(back.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::commonBack, {.size = 60, .bold = true});
  auto& confirm = kit::button(
      panel.object(), "Confirm", anchors::bottom, {210, 60}, {440, 160}, colors::player,
      [&manager] { manager.ConfirmName(); }, 80);
  localized(confirm.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::charConfirm,
            {.size = 64, .color = colors::white, .bold = true});
  // Both start disabled like the field and are listed in nameButtons, through which the controller
  // can reach them together.
  for (engine::Button* b : {&back, &confirm}) {
    b->interactable = false;
    menu.nameButtons.push_back(b);
  }
}

}  // namespace

// Builds the screen around one `menu` structure: each part writes the pointers the controller
// needs into it, and manager.wire() takes it at the very end. The controller is created first
// because the buttons' handlers hold a reference to it.
void buildCharSelection(engine::Scene& scene) {
  engine::Engine& e = scene.engine();
  engine::Settings& s = e.settings();
  engine::Resources& res = e.resources();
  // Left alone, the screen only drifts (the characters' idle motions).
  scene.setCalm(true);
  engine::Object& controller = scene.create("CharSelection");
  controller.add<SoundCaller>();
  auto& manager = controller.add<CharSelectManager>();

  // A returning player (from the menu's "Characters") starts at the saved character and name.
  CharSelectManager::MenuVariables menu;
  menu.charCount = kCharacters;
  std::string savedName;
  if (const PlayerData* player = PlayerData::instance; player && player->charData.charSelected) {
    // An index outside 0 to 5 is ignored and the default character stays, while the saved name is
    // still taken. Such an index would leave every figure hidden and point past the characters'
    // names.
    if (player->GetChar() >= 0 && player->GetChar() < kCharacters) menu.currentChar = player->GetChar();
    savedName = player->GetName();
  }
  // Has to follow the lines above, as it activates the figure of menu.currentChar.
  buildStage(scene, e, menu);

  engine::Object& canvas = kit::canvas(scene, "Canvas", 0);
  localized(canvas, "Title", anchors::top, {0, -100}, {1000, 140}, UiText::charChoose,
            {.size = 88, .color = colors::white, .bold = true, .minSize = 56, .outline = 8});
  auto& plate = image(canvas, "NamePlate", anchors::top, {0, -270}, {640, 130}, colors::panel, 65);
  plate.raycastTarget = false;
  auto& name =
      label(plate.object(), "Name", anchors::stretch, {0, 0}, {-40, 0}, "", {.size = 64, .bold = true, .minSize = 40});
  menu.nameText = &name.object().add<LocalizedText>();
  menu.nameText->id = UiText::charAda + menu.currentChar;
  menu.nameText->text = &name;  // the controller names the character before the label's first frame

  // The helper captures the locals by reference and is used only inside this function; the click
  // handler is moved on into the button. Its `name` parameter hides the label of the same name
  // above.
  auto arrow = [&](const std::string& name, float x, const char* icon, std::function<void()> onClick) {
    auto& b = kit::button(canvas, name, anchors::center, {x, 60}, {170, 170}, colors::panel, std::move(onClick), 85);
    picture(b.object(), "Icon", anchors::center, {0, 0}, {110, 110}, res.picture(icon));
    menu.charButtons.push_back(&b);
  };
  arrow("Previous", -410, "Icons/chevron-left", [&manager] { manager.Left(); });
  arrow("Next", 410, "Icons/chevron-right", [&manager] { manager.Right(); });
  auto& select = kit::button(
      canvas, "Select", anchors::bottom, {0, 220}, {660, 210}, colors::player, [&manager] { manager.Select(); }, 105);
  localized(select.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::charSelect,
            {.size = 90, .color = colors::white, .bold = true});
  // charButtons now holds Previous, Next and Select, in that order.
  menu.charButtons.push_back(&select);
  // The cast is unchecked: it relies on kit::button giving its button an Image as target graphic.
  // The two colours below are that image's look for an open and for a locked character.
  menu.selectLook = static_cast<engine::Image*>(select.targetGraphic);
  menu.selectOpenColor = colors::player;
  menu.selectLockedColor = colors::inkSoft;

  buildLock(canvas, res, menu);
  buildNamePanel(canvas, s, manager, menu, savedName);

  CharSelectManager::Tuning tuning;
  // The structure's own value is passed as the fallback, so a setting that is absent leaves the
  // built-in tuning unchanged.
  tuning.swipeSensitivity = s.getFloat("charSelect.swipeSensitivity", tuning.swipeSensitivity);
  tuning.cooldownSeconds = s.getFloat("charSelect.cooldownSeconds", tuning.cooldownSeconds);
  tuning.chosenWaitMs = s.getInt("charSelect.chosenWaitMs", tuning.chosenWaitMs);
  tuning.leaveSeconds = s.getFloat("charSelect.leaveSeconds", tuning.leaveSeconds);
  // `menu` is moved away here, so anything that still adds to it must come before this line.
  manager.wire(std::move(menu), tuning);
}

}  // namespace atlas
