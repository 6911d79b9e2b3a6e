// The podium after the landing: four slots with the figures of the six characters on a paved square in
// the fields, the trophies for first and second place above the winner, a name plate under each
// figure's step and the player's score below them.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/UiText.h"
#include "game/presentation/ScreenFollower.h"
#include "game/race/GameManager.h"
#include "game/scenes/GameScreenParts.h"
#include "game/scenes/Motions.h"
#include "game/scenes/RaceModels.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/WorldKit.h"

namespace atlas {
namespace {

// A few trees and houses beyond the podium, so that it stands in a place.
struct Prop {
  bool tree;
  int variant;
  glm::vec3 position;
  float yaw;
};
constexpr Prop kProps[] = {
    {true, 1, {-7.5f, 0, 9.0f}, 10.0f},  {true, 0, {-10.5f, 0, 13.0f}, 0.0f}, {false, 0, {-4.0f, 0, 17.0f}, 15.0f},
    {true, 1, {8.5f, 0, 10.0f}, 40.0f},  {false, 2, {5.5f, 0, 19.0f}, 0.0f},  {true, 0, {12.0f, 0, 15.0f}, 0.0f},
    {true, 2, {-15.0f, 0, 20.0f}, 0.0f}, {true, 1, {1.5f, 0, 24.0f}, 0.0f},
};

}  // namespace

void buildPodium(RaceBuild& b) {
  engine::Settings& s = b.engine.settings();
  engine::Resources& res = b.engine.resources();
  engine::Object& stage = b.scene.create("Podium");
  stage.transform().setLocalPosition(s.getVec3("race.podium.position", {-3000.0f, 0.0f, 0.0f}));
  racemodels::podium(stage, "Steps");
  for (size_t i = 0; i < std::size(kProps); ++i) {
    const Prop& p = kProps[i];
    const std::string name = "Prop" + std::to_string(i);
    engine::Object& o =
        p.tree ? racemodels::groundTree(stage, name, p.variant) : racemodels::groundBuilding(stage, name, p.variant);
    o.transform().setLocalPosition(p.position);
    o.transform().setLocalEulerAngles({0.0f, p.yaw, 0.0f});
  }

  const glm::vec3 base = stage.transform().localPosition();
  engine::Camera& camera =
      kit::camera(b.scene, "PodiumCamera", base + s.getVec3("race.camera.podiumOffset", {0.65f, 1.7f, -10.5f}),
                  base + s.getVec3("race.camera.podiumLookAt", {0.65f, 2.6f, 0.0f}), 55.0f, false);
  b.wiring.comps.podiumCam = &camera.object();
  b.wiring.comps.podiumLight = &kit::sun(b.scene, "PodiumLight", {40.0f, -25.0f, 0.0f}, false);

  engine::Object& ui = kit::canvas(b.scene, "PodiumCanvas", 2, {1620.0f, 2880.0f});
  b.wiring.podium.ui = &ui;
  b.wiring.podium.rivalLook = {kit::colors::panel, kit::colors::ink};
  b.wiring.podium.playerLook = {kit::colors::player, kit::colors::white};

  // Slot j stands for place j + 1: on the gold, silver and bronze steps, then beside them. Each name
  // hangs under its figure's step, all four in one row, so none covers a figure or the trophy.
  const glm::vec3 plateOffset = s.getVec3("race.podium.plateOffset", {0.0f, 0.0f, -0.7f});
  std::vector<Character>* slots[4] = {&b.wiring.podium.firstChars, &b.wiring.podium.secondChars,
                                      &b.wiring.podium.thirdChars, &b.wiring.podium.fourthChars};
  for (int j = 0; j < 4; ++j) {
    engine::Object& slot = stage.createChild("Slot" + std::to_string(j));
    const glm::vec3 spot = racemodels::podiumSpot(j);
    slot.transform().setLocalPosition(spot);
    engine::Object& figures = slot.createChild("Figures");
    b.wiring.podium.chars.push_back(&figures.add<engine::Animator>(motions::podiumFigure()));
    for (int k = 0; k < 6; ++k) {
      engine::MeshRenderer* body = nullptr;
      engine::Object& look = racemodels::figure(figures, "Character" + std::to_string(k), k, res, body);
      look.setActive(false);
      slots[j]->push_back(Character{std::to_string(UiText::charAda + k), {&look}, nullptr});
      b.wiring.podium.charMeshes.push_back(body);
    }
    auto& name =
        kit::rect(ui, "Name" + std::to_string(j), {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.0f}}, {0, 0}, {330, 96});
    auto& tag = kit::image(name.object(), "Tag", kit::anchors::stretch, {0, 0}, {0, 0}, kit::colors::panel, 48);
    tag.raycastTarget = false;
    tag.shadowOffset = {0, -6};
    tag.shadowOpacity = 0.25f;
    b.wiring.podium.plates.push_back(&tag);
    b.wiring.podium.names.push_back(&kit::label(tag.object(), "Text", kit::anchors::stretch, {0, 0}, {-24, -10}, "",
                                                {.size = 52, .bold = true, .minSize = 30}));
    auto& follow = name.object().add<ScreenFollower>();
    follow.target = &slot;
    follow.camera = &camera;
    // From the top of the step down to the ground in front of it.
    follow.worldOffset = plateOffset - glm::vec3(0.0f, spot.y, 0.0f) - glm::vec3(0.0f, 0.0f, spot.z);
    follow.visual = &tag.object();
  }

  // The player's score under the podium: right answers of the questions asked.
  auto& board = kit::image(ui, "Score", kit::anchors::bottom, {0, 150}, {900, 300}, kit::colors::panel, 60);
  board.raycastTarget = false;
  board.shadowOffset = {0, -8};
  board.shadowOpacity = 0.25f;
  kit::localized(board.object(), "Title", kit::anchors::top, {0, -24}, {820, 100}, UiText::raceCorrectAnswers,
                 {.size = 60, .color = kit::colors::inkSoft, .bold = true, .minSize = 40});
  b.wiring.podium.score = &kit::label(board.object(), "Value", kit::anchors::bottom, {0, 24}, {820, 160}, "",
                                      {.size = 130, .color = kit::colors::ink, .bold = true});
  board.object().setActive(false);
  b.wiring.podium.scoreBoard = &board.object();

  // The trophies pop up high over the winner, in front of a glowing disc, clear of the figures.
  engine::Object& spot = stage.createChild("TrophySpot");
  spot.transform().setLocalPosition(s.getVec3("race.podium.trophySpot", {0.0f, 4.5f, 0.2f}));
  engine::Object& glow = spot.createChild("TrophyGlow");
  glow.transform().setLocalPosition({0.0f, 0.65f, 0.5f});
  racemodels::glowDisc(glow, "Glow", 1.2f).setActive(false);
  b.wiring.trophy.trophyBg = &glow.add<engine::Animator>(motions::pop("Glow", "In", "Out"));
  const int texts[2] = {UiText::trophyFirst, UiText::trophySecond};
  for (int p = 1; p <= 2; ++p) {
    engine::Object& holder = spot.createChild("Trophy" + std::to_string(p));
    engine::Object& cup = racemodels::trophy(holder, "Cup", p);
    cup.transform().setLocalScale(glm::vec3(1.2f));
    holder.add<engine::Animator>(motions::pop("Cup", "In", "Out"));
    holder.setActive(false);
    b.wiring.trophy.trophies.push_back(&holder);
    auto& text = kit::localized(ui, "Place" + std::to_string(p), kit::anchors::top, {0, -220}, {1400, 220},
                                texts[p - 1], {.size = 130, .color = kit::colors::trophy, .bold = true, .outline = 10});
    text.object().setActive(false);
    b.wiring.trophy.placementTexts.push_back(&text.object());
  }
  // The square and the land last: drawn after what stands on them, they are not drawn where they are
  // covered.
  racemodels::plaza(stage, "Square", 4.2f).transform().setLocalPosition({0.6f, 0.0f, 0.6f});
  racemodels::landscape(stage, "Land");
}

}  // namespace atlas
