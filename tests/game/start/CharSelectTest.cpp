// The character screen through the automation protocol: browsing, locks, choosing and naming.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/presentation/SoundId.h"
#include "game/progress/PlayerData.h"
#include "game/start/CharSelectManager.h"
#include "tests/game/start/StartFixture.h"

using nlohmann::json;
using starttest::StartFixture;

namespace {

constexpr const char* kField = "Canvas/NamePanel/NameField";

// The character screen opened straight away, with a save that `prepare` fills.
struct CharScreen : StartFixture {
  // The save is filled before the game launches, so whatever `prepare` writes is already there
  // when the character screen reads it. Naming the scene skips the start screen.
  explicit CharScreen(const std::function<void(engine::Prefs&)>& prepare = {})
      : StartFixture(prepare, "CharSelection") {}
  // The lookup is dereferenced unchecked, so call this only while a scene that holds the manager
  // is loaded.
  atlas::CharSelectManager& manager() { return *engine().findComponent<atlas::CharSelectManager>(); }
  int current() { return manager().variables().currentChar; }
  bool active(const std::string& path) { return ask({{"do", "find"}, {"path", path}})["active"]; }
  bool interactable(const std::string& path) { return ask({{"do", "find"}, {"path", path}})["interactable"]; }
  // Taps an arrow and lets the cooldown pass.
  void arrow(const char* which) {
    EXPECT_EQ(tap(std::string("Canvas/") + which)["ok"], true) << which;
    // A quarter of a second outlasts the 0.2 s cooldown, so every call in a row counts. With bare
    // taps the second change would be swallowed.
    seconds(0.25f);
  }
  // Chooses the character on show and waits for the name panel.
  void choose() {
    // A failed ASSERT returns from this helper only; the calling test carries on with no panel
    // open.
    ASSERT_EQ(tap("Canvas/Select")["ok"], true);
    // The panel comes two seconds after the choice, so 2.2 s leaves a small margin.
    seconds(2.2f);
  }
  json prefs() { return ask({{"do", "prefs"}})["prefs"]; }
  // The height stays at 700, so each stroke is purely horizontal and only `x` decides the outcome.
  void pointer(float x, const char* phase) { ask({{"do", "pointer"}, {"x", x}, {"y", 700}, {"phase", phase}}); }
};

}  // namespace

TEST(CharSelect, ArrowsAndKeysWrapAtBothEnds) {
  struct Case {
    int start;
    const char* input;  // an arrow button or a key
    bool key;
    int after;
  };
  // Six characters, 0 to 5: stepping back from 0 gives 5 and stepping on from 5 gives 0. The keys
  // must agree with the buttons, and the step from 3 to 2 covers the middle of the row.
  const Case cases[] = {{0, "Previous", false, 5}, {5, "Next", false, 0}, {0, "Next", false, 1},
                        {0, "left", true, 5},      {5, "right", true, 0}, {3, "left", true, 2}};
  for (const Case& c : cases) {
    // Each case launches its own game, so no cooldown or position carries over from the case
    // before.
    CharScreen f([&](engine::Prefs& p) { starttest::returningPlayer(p, c.start); });
    ASSERT_EQ(f.current(), c.start);
    if (c.key) {
      f.ask({{"do", "key"}, {"key", c.input}});
    } else {
      f.tap(std::string("Canvas/") + c.input);
    }
    EXPECT_EQ(f.current(), c.after) << c.start << " " << c.input;
    // Only the character on show is shown.
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(f.active("Stage/Turntable/Figure/Character" + std::to_string(k)), k == c.after) << k;
  }
}

TEST(CharSelect, ChangesComeAFifthOfASecondApart) {
  CharScreen f;
  f.tap("Canvas/Next");
  f.tap("Canvas/Next");
  // Keys and buttons share one cooldown. Of these three changes only the first counts, so the
  // screen stands on 1 and not on 3.
  f.ask({{"do", "key"}, {"key", "right"}});
  EXPECT_EQ(f.current(), 1) << "the second and third change come within the cooldown";
  f.seconds(0.2f);
  f.tap("Canvas/Next");
  EXPECT_EQ(f.current(), 2);
}

TEST(CharSelect, AQuickStrokeSwipesAndASlowDragDoesNot) {
  CharScreen f;
  // The finger moves left: the previous character.
  f.pointer(800, "down");
  // A single move of 100 to the left is enough for a change: from 0 it wraps to 5. The lift that
  // follows must not add another.
  f.pointer(700, "move");
  f.pointer(700, "up");
  EXPECT_EQ(f.current(), 5);
  // Without this pause the next stroke would fall within the cooldown of the first and be ignored.
  f.seconds(0.25f);
  // The finger moves right: the next one.
  f.pointer(300, "down");
  f.pointer(400, "move");
  f.pointer(400, "up");
  EXPECT_EQ(f.current(), 0);
  f.seconds(0.25f);
  // Across the whole screen, but less than the sensitivity from one frame to the next.
  f.pointer(1070, "down");
  // The first move covers 10 and the other seventy cover 15 each, 1060 in all. That no change
  // follows shows that the single move is measured and not the distance since the finger went
  // down.
  for (float x = 1060; x >= 10; x -= 15) f.pointer(x, "move");
  f.pointer(10, "up");
  EXPECT_EQ(f.current(), 0);
  // A long quick stroke changes again after each cooldown.
  f.pointer(1000, "down");
  // Nine moves of 100, each long enough to count by itself. If all of them did, the walk back from
  // 0 would end on 3; the cooldown lets only the first through, which gives 5.
  for (float x = 900; x >= 100; x -= 100) f.pointer(x, "move");
  f.pointer(100, "up");
  EXPECT_EQ(f.current(), 5) << "one change: eight frames are shorter than the cooldown";
}

TEST(CharSelect, TheFirstTwoAreOpenAndTheOthersLocked) {
  CharScreen f;
  EXPECT_EQ(f.manager().unlocked(), 0);
  // The lock is read before the step, so the walk begins at character 0 of a fresh save. The sixth
  // arrow merely wraps back to the start.
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(f.active("Canvas/Lock"), c >= 2) << c;
    f.arrow("Next");
  }
}

TEST(CharSelect, FirstPlacesUnlockCharactersWhenTheScreenOpens) {
  CharScreen f([](engine::Prefs& p) {
    // Both helpers write to the same save before launch: the wins decide what is open, and the
    // saved character 3 makes the screen open on the last unlocked one.
    starttest::firstPlaces(p, 20);
    starttest::returningPlayer(p, 3);
  });
  // The count leaves out the two characters that are open from the start: 2 + 2 makes four,
  // numbers 0 to 3.
  EXPECT_EQ(f.manager().unlocked(), 2);
  EXPECT_FALSE(f.active("Canvas/Lock")) << "20 first places open characters up to 3";
  // Character 4 is the first one still locked, and its badge names both the goal and the progress
  // so far.
  f.arrow("Next");
  EXPECT_TRUE(f.active("Canvas/Lock"));
  EXPECT_EQ(f.ask({{"do", "find"}, {"path", "Canvas/Lock/Badge/Text"}})["text"],
            "Finish first in 30 countries to unlock this pilot (20 so far)");
}

TEST(CharSelect, ALockedCharacterCanBeLookedAtButNotChosen) {
  CharScreen f;
  f.arrow("Next");
  f.arrow("Next");
  ASSERT_EQ(f.current(), 2);
  // Sounds and triggers are handed out once and then forgotten. Reading them here throws away what
  // browsing caused, so the later checks see only the refused choice.
  f.playedSounds();
  f.triggers("Canvas/Lock/Badge");
  EXPECT_EQ(f.tap("Canvas/Select")["ok"], true) << "the button answers the tap";
  // Longer than the two seconds a real choice needs, so a panel that was merely late would be
  // caught.
  f.seconds(2.5f);
  EXPECT_FALSE(f.manager().variables().onName);
  EXPECT_TRUE(f.interactable("Canvas/Previous"));
  EXPECT_EQ(f.triggers("Canvas/Lock/Badge"), std::vector<std::string>({"Enter"})) << "the lock shakes";
  const std::vector<int> sounds = f.playedSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), atlas::sounds::CharacterLocked), sounds.end());
  // Confirming refuses it too.
  f.manager().ConfirmName();
  // Longer than the second for which the curtain covers before a scene change, so a departure
  // would have happened by now.
  f.seconds(1.5f);
  // A fresh save has no `Character` entry until a confirmation writes one, so its absence proves
  // that nothing was saved.
  EXPECT_FALSE(f.prefs().contains("Character"));
  EXPECT_EQ(f.scene(), "CharSelection");
}

TEST(CharSelect, ChoosingOpensTheNamePanelTwoSecondsLater) {
  CharScreen f;
  // These three reads empty the records, so the exact lists expected below hold only what the tap
  // causes.
  f.playedSounds();
  f.triggers("Stage/Turntable/Figure");
  f.triggers("Canvas/NamePanel");
  ASSERT_EQ(f.tap("Canvas/Select")["ok"], true);
  // The flag turns at the tap itself and not when the panel appears, so the two seconds in between
  // already count as naming.
  EXPECT_TRUE(f.manager().variables().onName);
  EXPECT_EQ(f.triggers("Stage/Turntable/Figure"), std::vector<std::string>({"Chosen"}));
  // The buttons swap roles at once: browsing is closed off during the wait, while Back and Confirm
  // can be used before the panel has entered.
  for (const char* b : {"Canvas/Previous", "Canvas/Next", "Canvas/Select"}) EXPECT_FALSE(f.interactable(b)) << b;
  for (const char* b : {"Canvas/NamePanel/Back", "Canvas/NamePanel/Confirm"}) EXPECT_TRUE(f.interactable(b)) << b;
  // The two waits bracket the delay: nothing after 1.9 s, the panel after 2.1 s.
  f.seconds(1.9f);
  EXPECT_TRUE(f.triggers("Canvas/NamePanel").empty());
  f.seconds(0.2f);
  EXPECT_EQ(f.triggers("Canvas/NamePanel"), std::vector<std::string>({"Enter"}));
  EXPECT_TRUE(f.interactable(kField));
  const std::vector<int> sounds = f.playedSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), atlas::sounds::CharacterChosen), sounds.end());
  // Swipes and arrow keys do nothing while naming.
  f.pointer(800, "down");
  // A move of 200 is twice what changes the character while browsing, so only the naming state can
  // be what stops it.
  f.pointer(600, "move");
  f.pointer(600, "up");
  f.ask({{"do", "key"}, {"key", "left"}});
  EXPECT_EQ(f.current(), 0);
}

TEST(CharSelect, TheNameIsSavedAsTypedOrAnonymous) {
  struct Case {
    const char* typed;
    int language;
    const char* saved;
  };
  // Only spaces count as no name, and the replacement follows the saved language; spaces around
  // real letters stay. Tabs and line breaks are dropped. The last case shows that the limit of 20
  // counts characters and not UTF-8 bytes: 13 Turkish letters, a space and `abcdef`.
  const Case cases[] = {
      {"", 0, "Anonymous"},          {"", 1, "Anonim"},
      {"    ", 0, "Anonymous"},      {"  Ali  ", 0, "  Ali  "},
      {"Ayşe\tGül\n", 0, "AyşeGül"}, {"ğüşıöçİĞÜŞIÖÇ abcdefghijk", 1, "ğüşıöçİĞÜŞIÖÇ abcdef"},
  };
  for (const Case& c : cases) {
    CharScreen f([&](engine::Prefs& p) { p.setInt("LocalLanguage", c.language); });
    f.arrow("Next");
    f.choose();
    if (*c.typed) {
      EXPECT_EQ(f.ask({{"do", "type"}, {"path", kField}, {"text", c.typed}})["ok"], true);
    }
    ASSERT_EQ(f.tap("Canvas/NamePanel/Confirm")["ok"], true) << c.typed;
    EXPECT_EQ(f.prefs()["Name"], c.saved) << c.typed;
    EXPECT_EQ(f.prefs()["Character"], 1);
    // The running game must know the new name as well as the save, since the next scene is reached
    // without a restart.
    EXPECT_EQ(atlas::PlayerData::instance->GetName(), c.saved);
    EXPECT_TRUE(f.untilScene("MainMenu", 2.0f));
  }
}

TEST(CharSelect, ReturnInTheNameFieldConfirms) {
  CharScreen f;
  f.choose();
  f.ask({{"do", "type"}, {"path", kField}, {"text", "Deniz"}});
  // Confirm is never tapped here: the key alone has to save the name and leave the scene.
  f.ask({{"do", "key"}, {"key", "return"}});
  EXPECT_EQ(f.prefs()["Name"], "Deniz");
  EXPECT_TRUE(f.untilScene("MainMenu", 2.0f));
}

TEST(CharSelect, ConfirmingTwiceLeavesOnce) {
  CharScreen f;
  f.choose();
  f.ask({{"do", "type"}, {"path", kField}, {"text", "Deniz"}});
  // Clearing the log here limits the count at the end to scenes loaded after the confirmation.
  engine::Log::drain();
  f.triggers("Curtain");
  ASSERT_EQ(f.tap("Canvas/NamePanel/Confirm")["ok"], true);
  EXPECT_EQ(f.tap("Canvas/NamePanel/Confirm")["ok"], false);
  // The tap above was refused by the disabled button. This call goes round the button, so the
  // manager itself has to notice that it is already leaving.
  f.manager().ConfirmName();
  EXPECT_EQ(f.triggers("Curtain"), std::vector<std::string>({"Enter"}));
  ASSERT_TRUE(f.untilScene("MainMenu", 2.0f));
  // Extra time after the arrival, so that a second load started by mistake would show up in the
  // log too.
  f.seconds(1.5f);
  size_t loads = 0;
  for (const auto& l : engine::Log::drain()) loads += l.message == "Scene 'MainMenu' loaded";
  EXPECT_EQ(loads, 1u);
}

TEST(CharSelect, CancelEmptiesTheFieldAndGoesBackToBrowsing) {
  CharScreen f;
  f.choose();
  f.ask({{"do", "type"}, {"path", kField}, {"text", "Deniz"}});
  EXPECT_EQ(f.manager().variables().currentInput, "Deniz");
  f.triggers("Canvas/NamePanel");
  ASSERT_EQ(f.tap("Canvas/NamePanel/Back")["ok"], true);
  EXPECT_EQ(f.triggers("Canvas/NamePanel"), std::vector<std::string>({"Leave"}));
  // The visible text and the manager's copy are separate, so both are checked: a leftover in
  // either could end up in the next name.
  EXPECT_EQ(f.ask({{"do", "find"}, {"path", kField}})["text"], "");
  EXPECT_EQ(f.manager().variables().currentInput, "");
  EXPECT_FALSE(f.manager().variables().onName);
  EXPECT_TRUE(f.interactable("Canvas/Select"));
  EXPECT_FALSE(f.interactable(kField));
  f.arrow("Next");
  EXPECT_EQ(f.current(), 1) << "browsing again";
}

TEST(CharSelect, EscapeLeavesTheFieldFirstAndThenThePanel) {
  CharScreen f;
  f.choose();
  // Choosing has given something the focus without a tap, and the first escape depends on that.
  ASSERT_TRUE(f.engine().events().focus());
  f.ask({{"do", "key"}, {"key", "escape"}});
  EXPECT_EQ(f.engine().events().focus(), nullptr);
  // The first escape only takes the focus away; naming goes on until the second.
  EXPECT_TRUE(f.manager().variables().onName);
  f.ask({{"do", "key"}, {"key", "escape"}});
  EXPECT_FALSE(f.manager().variables().onName);
  EXPECT_TRUE(f.interactable("Canvas/Select"));
}

TEST(CharSelect, EachCharacterWearsItsLiveryAndARandomOutfit) {
  CharScreen f;
  std::vector<glm::vec2> outfits;
  for (int c = 1; c <= 5; ++c) {
    f.arrow("Next");
    const atlas::CharSelectManager::MenuVariables& menu = f.manager().variables();
    const glm::vec2 livery = menu.plane->material(1)->mainTextureOffset();
    // The liveries lie in a grid three columns wide, with rows going down as negative offsets.
    // Character 4 gives column 4 % 3 = 1 and row 4 / 3 = 1, so (0.33, -0.33).
    const glm::vec2 expected{0.33f * static_cast<float>(c % 3), -0.33f * static_cast<float>(c / 3)};
    EXPECT_NEAR(livery.x, expected.x, 1e-5f) << c;
    EXPECT_NEAR(livery.y, expected.y, 1e-5f) << c;
    const glm::vec2 outfit = menu.charMeshes[static_cast<size_t>(c)]->materials.back()->mainTextureOffset();
    // An outfit must sit exactly on a cell: x at 0, 0.33 or 0.66 and y at 0 or -0.33, six places
    // in all. Dividing by 0.33 and comparing with the rounded result rejects anything in between.
    const bool aCell = std::fabs(outfit.x / 0.33f - std::round(outfit.x / 0.33f)) < 1e-4f && outfit.x > -1e-4f &&
                       outfit.x < 0.67f && (std::fabs(outfit.y) < 1e-5f || std::fabs(outfit.y + 0.33f) < 1e-5f);
    EXPECT_TRUE(aCell) << c << ": " << outfit.x << ", " << outfit.y;
    outfits.push_back(outfit);
  }
  // One outfit that differs from the first is enough, because a random draw may well repeat
  // itself.
  EXPECT_GT(std::count_if(outfits.begin(), outfits.end(), [&](glm::vec2 o) { return o != outfits.front(); }), 0)
      << "the outfits are drawn, not fixed";
}

TEST(CharSelect, AReturningPlayerChangesCharacterAndName) {
  CharScreen f([](engine::Prefs& p) { starttest::returningPlayer(p, 1, "Deniz"); });
  EXPECT_EQ(f.current(), 1);
  EXPECT_EQ(f.ask({{"do", "find"}, {"path", "Canvas/NamePlate/Name"}})["text"], "Pilot Leo");
  // Going from 1 back to 0 makes the saved character differ from the old one, so the last check
  // proves that it was overwritten.
  f.arrow("Previous");
  f.choose();
  EXPECT_EQ(f.ask({{"do", "find"}, {"path", kField}})["text"], "Deniz") << "the saved name is there to keep or edit";
  // Typing adds to the text already there: backspace turns `Deniz` into `Deni`, and the new letter
  // makes it `Deniş`.
  f.ask({{"do", "key"}, {"key", "backspace"}});
  f.ask({{"do", "type"}, {"path", kField}, {"text", "ş"}});
  f.tap("Canvas/NamePanel/Confirm");
  EXPECT_EQ(f.prefs()["Name"], "Deniş");
  EXPECT_EQ(f.prefs()["Character"], 0);
}

TEST(CharSelect, APasteIsOneTrimmedLineCutAtTheLimit) {
  CharScreen f;
  f.choose();
  // The outer spaces go, the line break and tab between the words become a single space, and the
  // control character disappears.
  f.engine().input().queuePaste("  Ayşe\r\n\tYılmaz \u0007 ");
  f.frames(1);
  EXPECT_EQ(f.manager().variables().currentInput, "Ayşe Yılmaz");
  // A second paste is joined on without a space. `Ayşe Yılmaz` takes 11 of the 20 characters, so
  // only the 9 of `Kocaoğlu-` still fit.
  f.engine().input().queuePaste("Kocaoğlu-Karadeniz-Öztürk");
  f.frames(1);
  EXPECT_EQ(f.manager().variables().currentInput, "Ayşe YılmazKocaoğlu-");
}
