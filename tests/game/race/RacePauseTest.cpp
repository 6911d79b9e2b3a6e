// The race's pause menu: the countdown waits while it is open, leaving from it keeps nothing, and the
// sound switch mutes everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/audio/AudioBackend.h"
#include "engine/ui/Text.h"
#include "game/presentation/SoundId.h"
#include "game/presentation/SoundManager.h"
#include "tests/game/race/RaceFixture.h"

using racetest::RaceFixture;

// One race carries both halves of the test: the mute switched on in the first pause has to outlast
// Resume, so that the second pause can tap the same switch and turn it off again.
TEST(RacePause, TheCountdownWaitsAndTheSoundSwitchMutesEverything) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  ASSERT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Pause"}})["ok"], true);
  // The text is compared, not the time behind it. The 1.1 seconds after Resume are longer than one
  // second, so even a clock showing whole seconds has to read differently by then.
  const std::string shown = f.gm().timer.timeText->text;
  f.seconds(3.0f);
  EXPECT_EQ(f.gm().timer.timeText->text, shown) << "the clock stands still while paused";
  EXPECT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Question/AnswerArea/AnswerSpace/Answer0"}})["ok"], false)
      << "the menu covers the answers";

  ASSERT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/PausePanel/Card/Sound"}})["ok"], true);
  EXPECT_TRUE(atlas::SoundManager::instance->muted);
  EXPECT_TRUE(f.ask({{"do", "find"}, {"path", "Canvas/PausePanel/Card/Sound/Off"}})["active"]);
  // Empties the log of audio calls, so that the loop below judges only what was played after
  // Resume.
  f.engine().audio().drainCalls();
  ASSERT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/PausePanel/Card/Resume"}})["ok"], true);
  f.seconds(1.1f);
  EXPECT_NE(f.gm().timer.timeText->text, shown) << "it runs on once the menu closes";
  f.tapAnswer(f.correctAnswer());
  f.seconds(1.1f);
  // Starts as false and takes the verdict of the last matching volume call, so the test also fails
  // when the right answer's sound never plays at all.
  bool silentPlay = false;
  for (const auto& c : f.engine().audio().drainCalls())
    if (c.op == "volume" && c.source.find("Sound18") != std::string::npos) silentPlay = c.value == 0.0f;
  EXPECT_TRUE(silentPlay) << "a sound played while muted plays at volume 0";

  // These two replies go unchecked because the expectations below depend on them: if either tap
  // missed, the sound would still be muted.
  f.ask({{"do", "tap"}, {"path", "Canvas/Pause"}});
  f.ask({{"do", "tap"}, {"path", "Canvas/PausePanel/Card/Sound"}});
  EXPECT_FALSE(atlas::SoundManager::instance->muted);
  EXPECT_TRUE(f.ask({{"do", "find"}, {"path", "Canvas/PausePanel/Card/Sound/On"}})["active"]);
}

namespace {
const char* kPause = "Canvas/Pause";
std::string pauseButton(const std::string& name) { return "Canvas/PausePanel/Card/" + name; }
// Turns the reply into a plain bool, so that a refused tap ends the test at the caller's
// ASSERT_TRUE.
bool tap(RaceFixture& f, const std::string& path) { return f.ask({{"do", "tap"}, {"path", path}})["ok"] == true; }
int count(const std::vector<int>& ids, int id) { return static_cast<int>(std::count(ids.begin(), ids.end(), id)); }
// Needs at least two answers: with a single one the remainder leads back to the right answer.
int wrongAnswer(RaceFixture& f) { return (f.correctAnswer() + 1) % f.answerCount(); }
}  // namespace

TEST(RacePause, TheOpenMenuHoldsTheCountdownWhateverTheRaceIsDoingBehindIt) {
  struct Case {
    const char* moment;
    // Returns void because the ASSERT macros used in these lambdas compile only in functions
    // without a result.
    std::function<void(RaceFixture&)> before;  // brings the race to the moment, menu still closed
  };
  const Case cases[] = {
      {"the end of the intro",
       [](RaceFixture& f) {
         // Waits for the Canvas rather than for a live question, so the menu opens in the gap
         // before the first countdown.
         f.ask({{"do", "wait"}, {"seconds", 30}, {"until", {{"path", "Canvas"}, {"active", true}}}});
         ASSERT_TRUE(f.gm().timer.paused) << "the first question is not live yet";
       }},
      {"a live question", [](RaceFixture& f) { ASSERT_TRUE(f.untilLive()); }},
      {"a question transition",
       [](RaceFixture& f) {
         ASSERT_TRUE(f.untilLive());
         ASSERT_TRUE(f.tapAnswer(f.correctAnswer())["ok"]);
         // A right answer's feedback takes two seconds, so the menu opens about 0.1 seconds into
         // the transition.
         f.seconds(2.1f);
       }},
      {"a time refill",
       [](RaceFixture& f) {
         ASSERT_TRUE(f.untilLive());
         // No time passes between this tap and the one on Pause, so the menu catches the refill at
         // its start.
         ASSERT_TRUE(tap(f, "Canvas/Jokers/Joker2"));
       }},
      {"the feedback of a second try",
       [](RaceFixture& f) {
         ASSERT_TRUE(f.untilLive());
         ASSERT_TRUE(tap(f, "Canvas/Jokers/Joker0"));
         ASSERT_TRUE(f.tapAnswer(wrongAnswer(f))["ok"]);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    RaceFixture f;
    c.before(f);
    ASSERT_TRUE(tap(f, kPause));
    f.seconds(6.0f);  // whatever was under way has finished
    auto& gm = f.gm();
    // Read after the six seconds and not when the menu opens, since a refill or transition already
    // under way may still set the clock. Only from here on must it stay put.
    const float held = gm.timer.currentTime;
    const int done = gm.totalDone;
    // Drops the sounds heard so far, so that the count below covers just the long wait.
    f.playedSounds();
    // Longer than the 30 seconds of a full clock: a countdown still running would reach zero in
    // here and show up in totalDone or as a TimeUp sound.
    f.seconds(40.0f);
    EXPECT_FLOAT_EQ(gm.timer.currentTime, held) << "the clock stands still behind the menu";
    EXPECT_EQ(gm.totalDone, done) << "no question times out";
    EXPECT_EQ(count(f.playedSounds(), atlas::sounds::TimeUp), 0);
    EXPECT_EQ(f.ask({{"do", "inspect"}, {"component", "GameManager"}})["fields"]["live"], false);

    ASSERT_TRUE(tap(f, pauseButton("Resume")));
    EXPECT_TRUE(f.gm().live()) << "the question runs on at once";
    f.seconds(1.0f);
    EXPECT_LT(gm.timer.currentTime, held);
  }
}

TEST(RacePause, ARaceLeftFromTheMenuKeepsNoResultEvenInItsLastTransition) {
  struct Case {
    const char* button;
    // Both times count from the start of the transition, so the loop waits leaveAt - openAt with
    // the menu open: the case 3.0 and 6.0 holds it open for three seconds.
    float openAt;   // seconds into the last question's transition when the menu opens
    float leaveAt;  // ... and when the button is tapped
  };
  const Case cases[] = {
      {"Menu", 0.2f, 0.3f},
      {"Menu", 2.6f, 2.7f},
      {"Menu", 3.3f, 3.4f},
      {"Retry", 3.0f, 3.1f},
      // The landing waits while the menu is open.
      {"Menu", 3.0f, 6.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.leaveAt));
    RaceFixture f;
    auto& gm = f.gm();
    // untilLive comes first in the condition, so the loop ends with the next question already
    // live. With ten columns it stops at totalDone 9, leaving the tenth for the tap below.
    while (f.untilLive() && gm.totalDone + 1 < static_cast<int>(gm.raceColumns().size()))
      ASSERT_TRUE(f.tapAnswer(f.correctAnswer())["ok"]);
    ASSERT_TRUE(f.tapAnswer(f.correctAnswer())["ok"]) << "the last question";
    // One frame at 60 a second short of the two seconds of feedback.
    f.seconds(2.0f - 1.0f / 60.0f);  // its feedback: the transition starts now
    f.seconds(c.openAt);
    ASSERT_TRUE(tap(f, kPause));
    f.seconds(c.leaveAt - c.openAt);
    ASSERT_TRUE(tap(f, pauseButton(c.button)));
    // Leaving for the menu asks once more.
    if (c.button == std::string("Menu")) {
      ASSERT_TRUE(tap(f, "Canvas/PausePanel/Confirm/Yes"));
    }
    f.seconds(3.0f);
    const std::string want = c.button == std::string("Menu") ? "MainMenu" : "GameScreen";
    EXPECT_EQ(f.engine().scenes().active()->name(), want);
    EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["Placement4"], -1) << "no placement saved";
    EXPECT_FALSE(atlas::DataManager::instance->returning);
    // Retry leads to a scene of the same name, so the name alone can't tell a new race from the
    // old one; the zero count does. The manager is fetched again because gm was taken from the
    // race just left.
    if (want == "GameScreen") {
      EXPECT_EQ(f.gm().totalDone, 0) << "a fresh race";
    }
  }
}

TEST(RacePause, ResumedInTheLastTransitionTheRaceLandsAndKeepsItsResult) {
  RaceFixture f;
  auto& gm = f.gm();
  while (f.untilLive()) {
    // Worked out before the tap, while totalDone still leaves out the question on the screen: 9 +
    // 1 == 10 marks the last of ten.
    const bool last = gm.totalDone + 1 == static_cast<int>(gm.raceColumns().size());
    ASSERT_TRUE(f.tapAnswer(f.correctAnswer())["ok"]);
    if (!last) continue;
    // Two seconds of feedback and about three of the transition, so the menu opens before the
    // result is saved.
    f.seconds(5.0f);
    ASSERT_TRUE(tap(f, kPause));
    f.seconds(10.0f);
    EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["Placement4"], -1) << "the landing waits for the menu";
    ASSERT_TRUE(tap(f, pauseButton("Resume")));
  }
  ASSERT_TRUE(f.untilMenu());
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["Placement4"], 1);
  EXPECT_FALSE(atlas::DataManager::instance->returning) << "the menu has taken the result as it presents it";
  EXPECT_EQ(atlas::DataManager::instance->placement, 1);
}
