// The podium after the landing: four slots with the figures of the six characters, the trophies for
// first and second place, the names under the figures.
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

void buildPodium(RaceBuild& b) {
  engine::Settings& s = b.engine.settings();
  engine::Resources& res = b.engine.resources();
  engine::Object& stage = b.scene.create("Podium");
  stage.transform().setLocalPosition(s.getVec3("race.podium.position", {-300.0f, 0.0f, 0.0f}));
  racemodels::podium(stage, "Steps");

  const glm::vec3 base = stage.transform().localPosition();
  engine::Camera& camera =
      kit::camera(b.scene, "PodiumCamera", base + s.getVec3("race.camera.podiumOffset", {0.5f, 3.2f, -11.5f}),
                  base + s.getVec3("race.camera.podiumLookAt", {0.5f, 2.9f, 0.0f}), 55.0f, false);
  b.wiring.comps.podiumCam = &camera.object();
  b.wiring.comps.podiumLight = &kit::sun(b.scene, "PodiumLight", {40.0f, -25.0f, 0.0f}, false);

  engine::Object& ui = kit::canvas(b.scene, "PodiumCanvas", 2, {1620.0f, 2880.0f});
  b.wiring.podium.ui = &ui;

  // Slot j stands for place j + 1: on the gold, silver and bronze steps, then beside them.
  std::vector<Character>* slots[4] = {&b.wiring.podium.firstChars, &b.wiring.podium.secondChars,
                                      &b.wiring.podium.thirdChars, &b.wiring.podium.fourthChars};
  for (int j = 0; j < 4; ++j) {
    engine::Object& slot = stage.createChild("Slot" + std::to_string(j));
    slot.transform().setLocalPosition(racemodels::podiumSpot(j));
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
        kit::rect(ui, "Name" + std::to_string(j), {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.0f}}, {0, 0}, {420, 100});
    auto& tag = kit::image(name.object(), "Tag", kit::anchors::stretch, {0, 0}, {0, 0}, kit::colors::panel, 50);
    tag.raycastTarget = false;
    b.wiring.podium.names.push_back(&kit::label(tag.object(), "Text", kit::anchors::stretch, {0, 0}, {-30, -10}, "",
                                                {.size = 52, .bold = true, .minSize = 30}));
    auto& follow = name.object().add<ScreenFollower>();
    follow.target = &slot;
    follow.camera = &camera;
    follow.worldOffset = {0.0f, 2.1f, 0.0f};
    follow.visual = &tag.object();
  }

  // The trophies pop up over the podium for first and second place, in front of a glowing disc.
  engine::Object& spot = stage.createChild("TrophySpot");
  spot.transform().setLocalPosition({0.0f, 3.9f, -0.4f});
  engine::Object& glow = spot.createChild("TrophyGlow");
  glow.transform().setLocalPosition({0.0f, 0.55f, 0.5f});
  racemodels::glowDisc(glow, "Glow", 1.25f).setActive(false);
  b.wiring.trophy.trophyBg = &glow.add<engine::Animator>(motions::pop("Glow", "In", "Out"));
  const int texts[2] = {UiText::trophyFirst, UiText::trophySecond};
  for (int p = 1; p <= 2; ++p) {
    engine::Object& holder = spot.createChild("Trophy" + std::to_string(p));
    engine::Object& cup = racemodels::trophy(holder, "Cup", p);
    cup.transform().setLocalScale(glm::vec3(1.3f));
    holder.add<engine::Animator>(motions::pop("Cup", "In", "Out"));
    holder.setActive(false);
    b.wiring.trophy.trophies.push_back(&holder);
    auto& text = kit::localized(ui, "Place" + std::to_string(p), kit::anchors::top, {0, -260}, {1300, 220},
                                texts[p - 1], {.size = 130, .color = kit::colors::trophy, .bold = true, .outline = 10});
    text.object().setActive(false);
    b.wiring.trophy.placementTexts.push_back(&text.object());
  }
}

}  // namespace atlas
