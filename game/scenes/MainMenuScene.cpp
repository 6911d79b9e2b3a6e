// The main menu scene, "MainMenu": the tutorial flags and the menu's timers (loaded before the
// controller starts), the controller with its settings, the world with the globe, and the user
// interface in its layers.
#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "engine/ui/Canvas.h"
#include "game/menu/MainMenuManager.h"
#include "game/presentation/SoundCaller.h"
#include "game/progress/RealTimeKeeper.h"
#include "game/progress/TutorialManager.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"

namespace atlas {
namespace {

RealTimeKeeper* keeper(engine::Object& timers, const engine::Settings& s, const std::string& name) {
  auto& k = timers.createChild(name).add<RealTimeKeeper>();
  k.applySettings(s, "progress." + name);
  return &k;
}

// The seven daily rewards from the three lists of [economy], one per joker id; a missing day gives
// nothing rather than nothing at all working.
std::vector<std::array<int, 3>> dailyRewards(const engine::Settings& s) {
  const std::vector<int> lists[3] = {s.getInts("economy.dailySecondTry"), s.getInts("economy.dailyHalf"),
                                     s.getInts("economy.dailyTime")};
  std::vector<std::array<int, 3>> days(7, {0, 0, 0});
  for (size_t day = 0; day < days.size(); ++day)
    for (size_t id = 0; id < 3; ++id)
      if (day < lists[id].size()) days[day][id] = lists[id][day];
  return days;
}

}  // namespace

void buildMainMenu(engine::Scene& scene) {
  engine::Engine& e = scene.engine();
  const engine::Settings& s = e.settings();
  // Left alone, the menu only drifts (the globe turning, clouds, the plane on its orbit).
  scene.setCalm(true);

  scene.create("TutorialManager").add<TutorialManager>();
  engine::Object& timers = scene.create("Timers");
  MainMenuManager::Wiring w;
  w.lifeTimeKeeper = keeper(timers, s, "lifeTimeKeeper");
  w.dailyKeeper = keeper(timers, s, "dailyKeeper");
  w.dailyCancelKeeper = keeper(timers, s, "dailyCancelKeeper");
  for (int k = 0; k < 3; ++k) w.jokerTimeKeepers.push_back(keeper(timers, s, "jokerTimeKeeper" + std::to_string(k)));

  engine::Object& controller = scene.create("MainMenu");
  w.sound = &controller.add<SoundCaller>();
  auto& menu = controller.add<MainMenuManager>();
  w.config.spinSensitivity = s.getFloat("menu.spinSensitivity", w.config.spinSensitivity);
  w.config.spinAcc = s.getFloat("menu.spinAcc", w.config.spinAcc);
  w.config.spinFriction = s.getFloat("menu.spinFriction", w.config.spinFriction);
  w.scene.statSpacing = s.getFloat("menu.statSpacing", w.scene.statSpacing);
  w.pro = s.getBool("menu.pro", false);
  w.interstitialLimit = s.getFloat("menu.interstitialLimit", w.interstitialLimit);
  w.rewardedLimit = s.getFloat("menu.rewardedLimit", w.rewardedLimit);
  w.reviewLimit = s.getFloat("menu.reviewLimit", w.reviewLimit);
  w.dailyRewards = dailyRewards(s);

  MenuBuild b{scene, e, menu, w};
  // Drawn in this order: the world, the menu itself, its popups with the shop and the code panel, the
  // tutorial, the store review.
  buildMenuWorld(b);
  b.canvas = &kit::canvas(scene, "Canvas", 0);
  b.popups = &kit::canvas(scene, "Popups", 5);
  w.scene.canvas = b.canvas->get<engine::Canvas>();
  buildMenuSpin(b);
  buildMenuBars(b);
  buildMenuStats(b);
  buildMenuPopups(b);
  buildMenuServices(b);
  buildMenuTutorial(b);
  w.review = &buildReviewDialog(b);
  menu.wire(std::move(w));
}

}  // namespace atlas
