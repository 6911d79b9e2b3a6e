// The start screen, played through the automation protocol the way a player taps it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/content/DataManager.h"
#include "game/content/UiText.h"
#include "game/presentation/SoundId.h"
#include "game/start/StartMenuManager.h"
#include "tests/game/start/StartFixture.h"

using nlohmann::json;
using starttest::StartFixture;

namespace {

std::string textAt(StartFixture& f, const std::string& path) { return f.ask({{"do", "find"}, {"path", path}})["text"]; }

// Dereferenced unchecked, so it is usable only while a scene with the start manager is loaded;
// once the game has moved on, ask for the scene name instead.
atlas::StartMenuManager& manager(StartFixture& f) { return *f.engine().findComponent<atlas::StartMenuManager>(); }

}  // namespace

TEST(StartMenu, TheSplashLeadsToTheStartScreenAtOnce) {
  StartFixture f;
  EXPECT_EQ(f.scene(), "StartMenu");
  // The curtain left covering by the splash has gone.
  EXPECT_EQ(f.ask({{"do", "find"}, {"path", "Curtain/Cover"}})["active"], false);
}

TEST(StartMenu, AFirstStartIsInEnglishAndGoesToTheCharacterScreen) {
  StartFixture f;
  // The save was empty at launch, so the language entry found here was written by the game itself.
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["LocalLanguage"], 0);
  EXPECT_EQ(textAt(f, "Canvas/LangToggle/Code"), "EN");
  EXPECT_EQ(textAt(f, "Canvas/Start/Label"), "Start");
  // The fixture does not clear triggers, so this first read reaches back to the launch. It also
  // empties the record for the check after the tap.
  EXPECT_EQ(f.triggers("Curtain"), std::vector<std::string>({"Leave"})) << "the start screen uncovers itself";
  ASSERT_EQ(f.tap("Canvas/Start")["ok"], true);
  EXPECT_EQ(f.triggers("Curtain"), std::vector<std::string>({"Enter"}));
  // The two waits bracket the curtain: still here after 0.9 s, gone within the second that
  // follows.
  f.seconds(0.9f);
  EXPECT_EQ(f.scene(), "StartMenu") << "the curtain covers the screen for a second first";
  EXPECT_TRUE(f.untilScene("CharSelection", 1.0f));
}

TEST(StartMenu, AReturningPlayerGoesToTheMenu) {
  // A saved character and name are all that sets this player apart from a new one, and they decide
  // where Start leads.
  StartFixture f([](engine::Prefs& p) { starttest::returningPlayer(p); });
  ASSERT_EQ(f.tap("Canvas/Start")["ok"], true);
  EXPECT_TRUE(f.untilScene("MainMenu", 2.0f));
}

TEST(StartMenu, TheSavedLanguageShowsOnTheToggle) {
  // A saved number without a language, such as 7, is shown as the number itself.
  const std::pair<int, std::string> cases[] = {{0, "EN"}, {1, "TR"}, {7, "7"}};
  for (const auto& [saved, shown] : cases) {
    // The init capture copies the value, because a lambda could not capture a structured binding
    // by name before C++20.
    StartFixture f([saved = saved](engine::Prefs& p) { p.setInt("LocalLanguage", saved); });
    EXPECT_EQ(textAt(f, "Canvas/LangToggle/Code"), shown) << saved;
  }
}

TEST(StartMenu, ChoosingTurkishSavesItAndSpeaksTurkishAtOnce) {
  StartFixture f;
  ASSERT_EQ(f.tap("Canvas/LangToggle")["ok"], true);
  // Gives the menu time to open before one of its buttons is tapped.
  f.seconds(0.4f);
  ASSERT_EQ(f.tap("Canvas/LangMenu/LangTR")["ok"], true);
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["LocalLanguage"], 1);
  EXPECT_EQ(textAt(f, "Canvas/LangToggle/Code"), "TR") << "the toggle shows the TR button's caption";
  // The content in memory is Turkish before the next scene loads.
  const atlas::DataManager& data = *atlas::DataManager::instance;
  // The language flag, the interface texts and the country names are checked one by one, since
  // each could be left behind in English on its own.
  EXPECT_EQ(data.lang, atlas::LocalLanguage::TR);
  EXPECT_EQ(data.uiTexts[atlas::UiText::startButton], "Başla");
  EXPECT_NE(std::find_if(data.countries.begin(), data.countries.end(),
                         [](const atlas::Country& c) { return c.name == "Almanya"; }),
            data.countries.end());
  // The labels already on the start screen show Turkish at once.
  EXPECT_EQ(textAt(f, "Canvas/Start/Label"), "Başla");
  EXPECT_EQ(textAt(f, "Canvas/LangMenu/Title"), "Bir dil seç");
  EXPECT_EQ(f.ask({{"do", "find"}, {"path", "Canvas/LangMenu"}})["active"], true) << "the menu stays open";

  // Back to English the same way.
  ASSERT_EQ(f.tap("Canvas/LangMenu/LangEN")["ok"], true);
  // Going back proves that the switch works in both directions and does not merely add Turkish to
  // what was loaded.
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["LocalLanguage"], 0);
  EXPECT_EQ(textAt(f, "Canvas/Start/Label"), "Start");
  EXPECT_EQ(textAt(f, "Canvas/LangToggle/Code"), "EN");
}

TEST(StartMenu, TheNextSceneIsInTheChosenLanguage) {
  StartFixture f;
  f.tap("Canvas/LangToggle");
  f.seconds(0.4f);
  f.tap("Canvas/LangMenu/LangTR");
  // Start is tapped while the language menu is still open, which must not keep the game from
  // leaving.
  f.tap("Canvas/Start");
  ASSERT_TRUE(f.untilScene("CharSelection", 2.0f));
  f.frames(1);
  // This scene was loaded after the switch, so its labels and the pilot's name have to come from
  // the Turkish content.
  EXPECT_EQ(textAt(f, "Canvas/Title"), "Pilotunu seç");
  EXPECT_EQ(textAt(f, "Canvas/NamePlate/Name"), "Kaptan Ada");
}

TEST(StartMenu, ALanguageThatDoesNotExistChangesNothing) {
  StartFixture f;
  f.tap("Canvas/LangToggle");
  // The languages are 0 and 1, so these are the nearest number below, the nearest above and one
  // far outside.
  for (int index : {-1, 2, 99}) {
    // Cleared in each round, so the message found belongs to this index and not to an earlier one.
    engine::Log::drain();
    manager(f).SetLanguage(index);
    EXPECT_TRUE(engine::Log::contains("There is no language " + std::to_string(index))) << index;
    // A refused index must leave all three places alone: the save, the content in memory and the
    // caption on the toggle.
    EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["LocalLanguage"], 0) << index;
    EXPECT_EQ(atlas::DataManager::instance->lang, atlas::LocalLanguage::EN) << index;
    EXPECT_EQ(textAt(f, "Canvas/LangToggle/Code"), "EN") << index;
  }
}

TEST(StartMenu, TheToggleOpensAndClosesTheLanguageMenu) {
  StartFixture f;
  // Closed, the language buttons take no taps.
  EXPECT_EQ(f.tap("Canvas/LangMenu/LangTR")["ok"], false);
  // The records are emptied here so that the lists below begin with the first opening.
  f.triggers("Canvas/LangMenu");
  f.playedSounds();
  ASSERT_EQ(f.tap("Canvas/LangToggle")["ok"], true);
  EXPECT_TRUE(manager(f).elements().uiOpen);
  EXPECT_EQ(f.ask({{"do", "find"}, {"path", "Canvas/LangMenu/LangTR"}})["interactable"], true);
  f.seconds(0.4f);
  ASSERT_EQ(f.tap("Canvas/LangToggle")["ok"], true);
  // Read once after both taps, which also proves the order: one opening, then one closing.
  EXPECT_EQ(f.triggers("Canvas/LangMenu"), std::vector<std::string>({"Enter", "Leave"}));
  EXPECT_FALSE(manager(f).elements().uiOpen);
  for (const char* b : {"Canvas/LangMenu/LangEN", "Canvas/LangMenu/LangTR"})
    EXPECT_EQ(f.ask({{"do", "find"}, {"path", b}})["interactable"], false) << b;
  const std::vector<int> sounds = f.playedSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), atlas::sounds::PanelOpen), sounds.end());
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), atlas::sounds::PanelClose), sounds.end());
  // Faded out, the closed menu lets touches through to what lies under it.
  f.seconds(0.4f);
  // The fourth colour component is the opacity. An invisible image could still catch touches, so
  // the raycast flags of the menu and its button are checked as well.
  EXPECT_EQ(f.ask({{"do", "find"}, {"path", "Canvas/LangMenu"}})["color"][3], 0.0);
  EXPECT_FALSE(f.engine().find("Canvas/LangMenu")->get<engine::Image>()->raycastTarget);
  EXPECT_FALSE(f.engine().find("Canvas/LangMenu/LangTR")->get<engine::Image>()->raycastTarget);
  // Escape closes it too.
  f.tap("Canvas/LangToggle");
  f.ask({{"do", "key"}, {"key", "escape"}});
  EXPECT_FALSE(manager(f).elements().uiOpen);
  // The earlier read took the first pair away, so this pair comes from the second opening and the
  // escape key.
  EXPECT_EQ(f.triggers("Canvas/LangMenu"), std::vector<std::string>({"Enter", "Leave"}));
}

TEST(StartMenu, StartTappedTwiceLeavesOnce) {
  StartFixture f;
  engine::Log::drain();
  ASSERT_EQ(f.tap("Canvas/Start")["ok"], true);
  // The refusal has to come from the disabled button, so the error text is checked and not just
  // the failure; a wrong path would fail too.
  const json second = f.tap("Canvas/Start");
  EXPECT_EQ(second["ok"], false);
  EXPECT_NE(second["error"].get<std::string>().find("not interactable"), std::string::npos);
  manager(f).StartGame();  // even a direct call is refused once leaving
  ASSERT_TRUE(f.untilScene("CharSelection", 2.0f));
  // Waits on after the arrival so that a second scene change, if one were pending, would reach the
  // log before the loads are counted.
  f.seconds(1.5f);
  EXPECT_EQ(f.scene(), "CharSelection");
  size_t loads = 0;
  // Each comparison adds 0 or 1, so the sum is the number of times the scene was loaded.
  for (const auto& l : engine::Log::drain()) loads += l.message == "Scene 'CharSelection' loaded";
  EXPECT_EQ(loads, 1u);
}
