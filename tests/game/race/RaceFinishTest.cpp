// The end of a race: the saved placement, the podium and what the menu is told.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/art/Airport.h"
#include "game/content/DataManager.h"
#include "game/progress/PlayerData.h"
#include "game/scenes/GameScenes.h"
#include "game/services/AdManager.h"
#include "tests/game/race/RaceFixture.h"
#include "tests/support/FakeAdService.h"

using racetest::RaceFixture;

TEST(RaceFinish, ThePodiumListsTheThreeBestRivalsAndThePlayerInOrder) {
  struct Case {
    // The player's final place, counted from 1.
    int place;
    std::vector<std::string> names;  // "you" for the player, else the rival's index
    std::vector<int> sounds;
  };
  // In place 3 two rivals stand ahead of the player and the next one behind. In place 7 six rivals
  // are ahead, but the podium has four slots, so the three best fill the first ones and the player
  // takes the last.
  const Case cases[] = {
      {1, {"you", "0", "1", "2"}, {1, 3}}, {3, {"0", "1", "you", "2"}, {0}}, {7, {"0", "1", "2", "you"}, {2}}};
  for (const Case& c : cases) {
    RaceFixture f;
    ASSERT_TRUE(f.untilLive());
    auto& gm = f.gm();
    // The figures of a slot are indexed by character, so choosing character 2 makes look 2 the one
    // to expect wherever the player stands.
    atlas::PlayerData::instance->SetCharacter(2, "Deniz");
    gm.currentPlacement = c.place;
    f.playedSounds();
    // The podium is filled directly from the placement set above, without flying the race to its
    // end.
    gm.SetPodiumChars();
    for (size_t j = 0; j < 4; ++j) {
      const std::string want = c.names[j] == "you" ? "Deniz" : gm.botNames[std::stoul(c.names[j])];
      EXPECT_EQ(gm.podium.names[j]->text, want) << "place " << c.place << " slot " << j;
      const auto& looks = j == 0   ? gm.podium.firstChars
                          : j == 1 ? gm.podium.secondChars
                          : j == 2 ? gm.podium.thirdChars
                                   : gm.podium.fourthChars;
      // Stays -1 while no look in the slot is active.
      int shown = -1;
      for (size_t k = 0; k < looks.size(); ++k)
        if (looks[k].objects[0]->activeSelf()) shown = static_cast<int>(k);
      if (c.names[j] == "you") {
        EXPECT_EQ(shown, 2) << "the player's figure";
      } else {
        EXPECT_NE(shown, 2) << "a rival never wears the player's character";
      }
    }
    EXPECT_EQ(f.playedSounds(), c.sounds) << "place " << c.place;
    // The reaction belongs to the slot, not to the player: the first one cheers and the fourth one
    // loses, whoever stands there.
    EXPECT_EQ(gm.podium.chars[0]->drainFiredTriggers(), std::vector<std::string>{"Win"});
    EXPECT_EQ(gm.podium.chars[3]->drainFiredTriggers(), std::vector<std::string>{"Lose"});
  }
}

TEST(RaceFinish, TheResultLandsOnItsCountryAfterALanguageSwitch) {
  RaceFixture f(10);
  ASSERT_TRUE(f.untilLive());
  auto* data = atlas::DataManager::instance;
  // The player switched to Turkish after the placement list was built in English.
  data->lang = atlas::LocalLanguage::TR;
  data->ReadFile();
  auto& gm = f.gm();
  gm.currentPlacement = 3;
  // Landing is called directly with the placement set by hand, so the outcome does not depend on
  // how the questions went.
  gm.Land();
  // The result is checked twice, in the save held in memory and in the stored preferences, whose
  // key ends in the country's index.
  EXPECT_EQ(atlas::PlayerData::instance->save.placements[10], 3);
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["Placement10"], 3);
  // The flag shows country 10's cell of the sheet (where that cell lies is the sheet's own test).
  EXPECT_EQ(gm.comps.flagMat->mainTextureOffset(), atlas::art::flags::cellOffset(10));
  EXPECT_FALSE(data->returning) << "the menu is told only at the very end";
  ASSERT_TRUE(f.untilMenu());
  EXPECT_FALSE(data->returning) << "the menu has taken the result as it presents it";
  // Taking the result clears the flag but leaves the placement itself readable.
  EXPECT_EQ(data->placement, 3);
}

TEST(RaceFinish, ARaceWithFewerThanFiveQuestionsDoesNotStart) {
  // A column is empty for a country when the table leaves its query cell empty.
  auto clear = [](atlas::DataManager& dm, std::vector<int> columns) {
    for (int q : columns) {
      // Query and answer are both cleared, so the column counts as empty for country 5, the one
      // each case starts the race with.
      dm.countries[5].questionIndexes[static_cast<size_t>(q)] = -1;
      dm.countries[5].answerIndexes[static_cast<size_t>(q)] = -1;
    }
  };
  struct Case {
    const char* what;
    // Handed to the fixture, which runs it on the loaded content before the race scene is built.
    std::function<void(atlas::DataManager&)> content;
    const char* log;
  };
  const Case cases[] = {
      {"content with four columns", [](atlas::DataManager& dm) { dm.queryNames.resize(4); },
       "has questions in 4 of the 4 columns"},
      {"a country with four of ten",
       [&](atlas::DataManager& dm) {
         // Columns 1 to 4 keep their questions, which is four, one short of the five a race needs.
         clear(dm, {0, 5, 6, 7, 8, 9});
       },
       "has questions in 4 of the 10 columns"},
      {"a country with none",
       [&](atlas::DataManager& dm) {
         clear(dm, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
       },
       "has questions in 0 of the 10 columns"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log is emptied for each case, so a line left by the previous one cannot satisfy the
    // search.
    engine::Log::drain();
    RaceFixture f(5, 7, false, c.content);
    EXPECT_TRUE(engine::Log::contains(std::string("The race cannot start: ") +
                                      atlas::DataManager::instance->countries[5].name + " " + c.log))
        << "the log says why";
    // A race that cannot start ends in the menu instead of staying on an empty race screen.
    EXPECT_EQ(f.engine().scenes().active()->name(), "MainMenu");
    EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["Placement5"], -1) << "nothing is saved";
  }
}

TEST(RaceFinish, AnAdClosingAfterTheRaceHasGoneReachesNothing) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  auto* ads = atlas::AdManager::instance;
  ASSERT_NE(ads, nullptr);
  // The race listens for the interstitial it asked for, the way its end does.
  atlas::GameManager* race = &f.gm();
  auto& hidden = ads->service().interstitial.hidden;
  const size_t managerOwn = hidden.size();  // the ad manager's own handler
  // The race's object is passed as the owner of the handler. The lambda holds a bare pointer to
  // the race, so the handler has to disappear together with that object, or raising the event
  // later would reach a destroyed race.
  hidden.add(race->object(),
             [race](const std::string& unit, const atlas::AdInfo& info) { race->InterstitialClosed(unit, info); });
  // Stands in for the wait at the end of a race; the raise below has to clear it through
  // InterstitialClosed.
  race->waitingAd = true;
  hidden.raise("unit", {});
  EXPECT_FALSE(race->waitingAd);
  race->Continue();
  // Gives the change of scene time to finish, so the race is really gone before the event is
  // raised again.
  f.seconds(1.2f);
  f.frames(3);
  ASSERT_EQ(f.engine().scenes().active()->name(), "MainMenu");
  hidden.raise("unit", {});  // the race scene is gone: nothing runs, nothing breaks
  // The count is back to what it was before the race listened: the handler was removed, not merely
  // skipped.
  EXPECT_EQ(hidden.size(), managerOwn);
}

TEST(RaceFinish, AnAdThatFailsToShowAfterTheRaceStillLeadsToTheMenu) {
  auto network = std::make_unique<testsupport::FakeAdService>();
  // The reference is taken before the pointer is moved into the world, which owns the service from
  // then on. It may be used for as long as `w` lives.
  testsupport::FakeAdService& ads = *network;
  // Declared before the world so that it is destroyed after it, because the world keeps its save
  // in this directory.
  testsupport::TempDir dir;
  // The world is built by hand here because RaceFixture offers no way to pass in an ad service.
  testsupport::TestWorld w(testsupport::sourceDir() / "assets", dir / "save.db", 7, std::move(network));
  atlas::LaunchOptions launch;
  launch.scene = "GameScreen";
  launch.country = 4;
  ASSERT_TRUE(atlas::launch(w.engine, launch));
  ads.setReady(engine::AdService::Kind::Interstitial, "interstitial");
  // Every question runs out of time; on the podium the race asks for its ad.
  for (int s = 0; s < 600 && !(atlas::GameManager::instance && atlas::GameManager::instance->waitingAd); ++s)
    w.seconds(1.0f);
  // The loop also gives up after 600 seconds, so this tells a race that waits from one that never
  // got there. The instance is tested first because it is null when no race exists.
  ASSERT_TRUE(atlas::GameManager::instance && atlas::GameManager::instance->waitingAd);
  ads.failDisplay(engine::AdService::Kind::Interstitial, "interstitial");
  // With no ad on screen there is no closing to wait for, so the race has to go on to the menu
  // after the failure.
  w.seconds(3.0f);
  EXPECT_EQ(w.engine.scenes().active()->name(), "MainMenu");
}
