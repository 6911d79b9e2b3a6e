// The shop and the campaign-code panel on a plain sky, alone: a place to try them before they sit in
// the menu, and what the tests build.
#include "game/scenes/ServicePanels.h"

#include "engine/core/Scene.h"
#include "game/content/UiText.h"
#include "game/presentation/SceneSignals.h"
#include "game/presentation/SoundCaller.h"
#include "game/scenes/SceneKit.h"

namespace atlas {

using namespace kit;

SoundCaller& soundOf(engine::Object& o) {
  if (auto* s = o.get<SoundCaller>()) return *s;
  return o.add<SoundCaller>();
}

void buildServicePanels(engine::Scene& scene) {
  engine::Object& canvas = kit::canvas(scene, "Canvas", 0);
  image(canvas, "Sky", anchors::stretch, {0, 0}, {0, 0}, colors::sky).raycastTarget = false;
  localized(canvas, "Title", anchors::center, {0, 200}, {1000, 180}, UiText::gameTitle,
            {.size = 110, .color = colors::white, .bold = true, .outline = 8});
  buildShopPanel(canvas, {-40, -40});
  buildCodePanel(canvas, {40, -40});
  fireCurtain(scene.engine(), "Leave");
}

}  // namespace atlas
