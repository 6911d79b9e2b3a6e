// The race's buttons as a player works them: every button's tap sound, the keys of the desktop, and
// leaving the race, which asks once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "game/content/DataManager.h"
#include "game/presentation/SoundCaller.h"
#include "game/presentation/SoundId.h"
#include "game/presentation/TapSound.h"
#include "tests/game/race/RaceFixture.h"

using nlohmann::json;
using racetest::RaceFixture;

namespace {

const char* kPause = "Canvas/Pause";
const char* kPanel = "Canvas/PausePanel";
std::string inPause(const std::string& name) { return std::string(kPanel) + "/" + name; }

bool tap(RaceFixture& f, const std::string& path) { return f.ask({{"do", "tap"}, {"path", path}})["ok"] == true; }
void key(RaceFixture& f, const std::string& k) { ASSERT_TRUE(f.ask({{"do", "key"}, {"key", k}})["ok"]); }
bool shown(RaceFixture& f, const std::string& path) {
  return f.ask({{"do", "find"}, {"path", path}})["active"] == true;
}
int taps(const std::vector<int>& ids) {
  return static_cast<int>(std::count(ids.begin(), ids.end(), atlas::sounds::ButtonTap));
}
// A press and release on the object's own handlers, where the protocol would refuse the tap (a button
// that does not take taps now).
void pressOn(engine::Object& o) {
  engine::PointerData data;
  data.hit = &o;
  for (auto phase : {&engine::PointerHandler::onPointerDown, &engine::PointerHandler::onPointerUp,
                     &engine::PointerHandler::onPointerClick})
    for (const auto& c : o.components())
      if (auto* h = dynamic_cast<engine::PointerHandler*>(c.get())) (h->*phase)(data);
}

}  // namespace

TEST(RaceButtons, EveryButtonTheRaceShowsPlaysTheTapWhenItActs) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  struct Case {
    const char* what;
    std::string path;
    int tapsHeard;
  };
  const Case cases[] = {
      {"the gear", kPause, 1},
      {"the sound switch", inPause("Card/Sound"), 1},
      {"the sound switch again", inPause("Card/Sound"), 1},
      {"leave race", inPause("Card/Menu"), 1},
      {"no, stay", inPause("Confirm/No"), 1},
      {"resume", inPause("Card/Resume"), 1},
      {"a joker", "Canvas/Jokers/Joker2", 1},
      {"an answer", RaceFixture::answerPath(f.correctAnswer()), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.playedSounds("play", true);
    ASSERT_TRUE(tap(f, c.path));
    EXPECT_EQ(taps(f.playedSounds("play", true)), c.tapsHeard);
  }
  // The answers are locked while the tap above is judged: a press on another box stays quiet.
  engine::Object* locked = f.engine().find(RaceFixture::answerPath((f.correctAnswer() + 1) % f.answerCount()));
  ASSERT_FALSE(locked->get<engine::Button>()->interactable);
  f.playedSounds("play", true);
  pressOn(*locked);
  f.frames(2);
  EXPECT_EQ(taps(f.playedSounds("play", true)), 0);

  // None is left out: every button of the race scene, shown or not, has its tap.
  std::vector<engine::Button*> buttons;
  for (engine::Object* root : f.engine().roots()) root->collect(buttons, true);
  EXPECT_GE(buttons.size(), 3u + 6u + 1u + 4u + 2u) << "jokers, answers, the gear, the menu's four and yes or no";
  for (const engine::Button* b : buttons) {
    SCOPED_TRACE(b->object().path());
    EXPECT_NE(b->object().get<atlas::TapSound>(), nullptr);
    EXPECT_NE(b->object().get<atlas::SoundCaller>(), nullptr);
  }
}

TEST(RaceButtons, EscapeOpensAndClosesThePauseMenuAndStepsBackOutOfTheLeaveQuestion) {
  RaceFixture f;
  key(f, "escape");
  EXPECT_FALSE(shown(f, kPanel)) << "no menu in the intro, where the gear is not on screen either";
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();

  key(f, "escape");
  EXPECT_TRUE(shown(f, kPanel));
  EXPECT_FALSE(gm.live()) << "the countdown waits";
  key(f, "escape");
  EXPECT_FALSE(shown(f, kPanel));
  EXPECT_TRUE(gm.live());

  key(f, "escape");
  ASSERT_TRUE(tap(f, inPause("Card/Menu")));
  EXPECT_TRUE(shown(f, inPause("Confirm")));
  EXPECT_FALSE(shown(f, inPause("Card")));
  key(f, "escape");
  EXPECT_TRUE(shown(f, kPanel)) << "back to the menu's choices, still paused";
  EXPECT_TRUE(shown(f, inPause("Card")));
  EXPECT_FALSE(shown(f, inPause("Confirm")));
  EXPECT_FALSE(gm.live());
  key(f, "escape");
  EXPECT_FALSE(shown(f, kPanel));
  EXPECT_TRUE(gm.live());
  EXPECT_EQ(f.engine().scenes().active()->name(), "GameScreen");
}

TEST(RaceButtons, TheNumberKeysPickTheAnswersLikeATapButNeverBehindTheMenuOrWhenLocked) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  const int count = f.answerCount();
  ASSERT_LT(count, 6) << "the race offers fewer than six answers, so one number key has no box";
  auto face = [&](int i) { return gm.comps.answerObjs[static_cast<size_t>(i)]->child(0)->get<engine::Image>()->color; };
  const glm::vec4 pending(0.0f, 1.0f, 1.0f, 1.0f);

  // Behind the open menu and on a box that is not offered, a number does nothing.
  key(f, "escape");
  key(f, "1");
  key(f, "escape");
  key(f, std::to_string(count + 1));
  EXPECT_TRUE(gm.live()) << "no answer was given";
  for (int i = 0; i < count; ++i) EXPECT_NE(face(i), pending);

  // The number of a box answers with that box, tap sound and all.
  const int picked = (f.correctAnswer() + 1) % count;
  f.playedSounds("play", true);
  key(f, std::to_string(picked + 1));
  EXPECT_EQ(face(picked), pending) << "box " << picked << " is the one being judged";
  EXPECT_FALSE(gm.live());
  EXPECT_EQ(taps(f.playedSounds("play", true)), 1);
  // While it is judged the answers are locked: another number changes nothing.
  const int other = (picked + 1) % count;
  key(f, std::to_string(other + 1));
  EXPECT_NE(face(other), pending);
  f.seconds(1.1f);
  EXPECT_EQ(f.playedSounds(), (std::vector<int>{picked == f.correctAnswer() ? 18 : 22}));
}

TEST(RaceButtons, LeaveRaceAsksOnceAndOnlyYesLeaves) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  ASSERT_TRUE(tap(f, kPause));
  ASSERT_TRUE(tap(f, inPause("Card/Menu")));
  f.seconds(2.0f);
  EXPECT_EQ(f.engine().scenes().active()->name(), "GameScreen") << "the question comes first";
  EXPECT_FALSE(f.gm().live()) << "and the race stays paused while it is asked";
  ASSERT_TRUE(tap(f, inPause("Confirm/No")));
  EXPECT_TRUE(shown(f, inPause("Card")));
  ASSERT_TRUE(tap(f, inPause("Card/Menu")));
  ASSERT_TRUE(tap(f, inPause("Confirm/Yes")));
  f.seconds(1.5f);
  EXPECT_EQ(f.engine().scenes().active()->name(), "MainMenu");
  EXPECT_FALSE(atlas::DataManager::instance->returning) << "a race left early keeps nothing";
}
