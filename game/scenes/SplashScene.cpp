// The splash scene: builds the managers that live for the whole run (the saved progress before the
// content, because the content hands its country list to the saved placements), the loading curtain
// that every scene change goes through, and the title card before the start screen.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/content/UiText.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/Splash.h"
#include "game/progress/PlayerData.h"
#include "game/scenes/Motions.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ServicePanels.h"
#include "game/services/AdManager.h"
#include "game/services/IAPManager.h"

namespace atlas {

using namespace kit;

void buildSplash(engine::Scene& scene) {
  engine::Engine& e = scene.engine();
  scene.create("PlayerData").add<PlayerData>();
  scene.create("DataManager").add<DataManager>().applySettings(e.settings());
  scene.create("Sounds").add<SoundManager>().loadTable(e.settings(), e.resources());
  auto& ads = scene.create("Ads").add<AdManager>();
  ads.enableAds = e.settings().getBool("ads.enableAds", true);
  ads.sdkKey = e.settings().getString("ads.sdkKey");
  ads.interstitialId = e.settings().getString("ads.interstitialId", "interstitial");
  ads.appOpenId = e.settings().getString("ads.appOpenId", "app-open");
  ads.rewardedIds = e.settings().getStrings("ads.rewardedIds");
  scene.create("IAPManager").add<IAPManager>();
  buildAdOverlay(scene);
  buildStoreDialog(scene);

  // The loading curtain: a canvas over everything, kept across every load.
  engine::Object& curtain = kit::canvas(scene, "Curtain", 1000);
  curtain.setTag("Load");
  auto& cover = image(curtain, "Cover", anchors::stretch, {0, 0}, {0, 0}, colors::sky);
  picture(cover.object(), "Plane", anchors::center, {0, 120}, {360, 360}, e.resources().picture("Icons/plane"));
  label(cover.object(), "Title", anchors::center, {0, -180}, {1000, 200}, "Atlas Race",
        {.size = 120, .color = colors::white, .bold = true, .outline = 8});
  curtain.add<engine::Animator>(motions::curtain({"Cover/Plane", "Cover/Title"}));
  curtain.keepAcrossLoads();

  // The title card shows under the opening curtain for as long as the settings say (none by default:
  // the curtain, which carries the title, fades away over the start screen), then the start screen loads.
  engine::Object& card = scene.create("SplashCard");
  auto& splash = card.add<Splash>();
  engine::AnimationClip hold;
  hold.setLength(e.settings().getFloat("start.splashSeconds", 0.0f));
  auto& timer = card.add<engine::Animator>(engine::AnimatorController::Builder("SplashCard")
                                               .state("Showing", hold)
                                               .state("Done")
                                               .transition("Showing", "Done")
                                               .exitTime()
                                               .build());
  timer.onStateEnter = [&splash](const std::string& state) {
    if (state == "Done") splash.NextScene();
  };
}

}  // namespace atlas
