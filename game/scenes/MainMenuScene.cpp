// The main menu as it stands until the full hub is built: the player, the result of the race just
// flown, and a button into a race for a random country.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/content/UiText.h"
#include "game/menu/RaceLauncher.h"
#include "game/presentation/SoundCaller.h"
#include "game/progress/PlayerData.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"

namespace atlas {

using namespace kit;

void buildMainMenu(engine::Scene& scene) {
  engine::Engine& e = scene.engine();
  engine::Object& menu = scene.create("MainMenu");
  menu.add<SoundCaller>();
  auto& launcher = menu.add<RaceLauncher>();

  engine::Object& canvas = kit::canvas(scene, "Canvas", 0);
  image(canvas, "Sky", anchors::stretch, {0, 0}, {0, 0}, colors::sky).raycastTarget = false;
  picture(canvas, "Globe", anchors::center, {0, 300}, {600, 600}, e.resources().picture("Icons/globe"));
  localized(canvas, "Title", anchors::top, {0, -120}, {1000, 180}, UiText::gameTitle,
            {.size = 110, .color = colors::white, .bold = true, .outline = 8});

  const DataManager* dm = DataManager::instance;
  const PlayerData* player = PlayerData::instance;
  std::string result;
  if (dm && dm->returning && dm->country >= 0 && dm->country < static_cast<int>(dm->countries.size()))
    result = dm->countries[static_cast<size_t>(dm->country)].name + "  ·  " +
             (UiText::racePlace < dm->uiTexts.size() ? dm->uiTexts[UiText::racePlace] : std::string()) + " " +
             std::to_string(dm->placement);
  auto& card = image(canvas, "ResultCard", anchors::center, {0, -160}, {900, 200}, colors::panel, 60);
  card.raycastTarget = false;
  label(card.object(), "Result", anchors::stretch, {0, 0}, {-60, -20}, result,
        {.size = 64, .bold = true, .minSize = 40});
  card.object().setActive(!result.empty());
  label(canvas, "Player", anchors::center, {0, -360}, {900, 100}, player ? player->GetName() : "",
        {.size = 56, .color = colors::white, .bold = true, .outline = 4});

  auto& play = kit::button(
      canvas, "Play", anchors::bottom, {0, 260}, {700, 220}, colors::player,
      [&launcher] { launcher.RaceRandomCountry(); }, 110);
  localized(play.object(), "Label", anchors::stretch, {0, 0}, {0, 0}, UiText::ticketPlay,
            {.size = 90, .color = colors::white, .bold = true});
}

}  // namespace atlas
