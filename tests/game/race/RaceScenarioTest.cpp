// Whole races flown through the automation protocol, the way a script or a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "game/content/DataManager.h"
#include "game/progress/PlayerData.h"
#include "tests/game/race/RaceFixture.h"

using nlohmann::json;
using racetest::RaceFixture;

namespace {

// What a policy can do with one question. SecondTryThenRight spends the first joker, so the save
// must hold at least one.
enum class Play { Right, Wrong, SecondTryThenRight, TimeOut };

// The columns stay in the order they were asked, which lets a test split the opening questions
// from the rest.
struct Flown {
  std::vector<int> columns;
  int placement = 0;
  std::vector<int> sounds;
};

// Flies a whole race for country 4, each question by `policy(question number)`, through the protocol.
Flown fly(RaceFixture& f, const std::function<Play(int)>& policy) {
  // This function returns a value, so it can use only EXPECT and not ASSERT: after a failed check
  // the flight goes on.
  Flown out;
  // Ends when no further question goes live. A second try is played out within one pass, so its
  // question is counted and recorded once.
  for (int q = 0; f.untilLive(); ++q) {
    json gm = f.ask({{"do", "inspect"}, {"component", "GameManager"}})["fields"];
    EXPECT_EQ(gm["live"], true);
    out.columns.push_back(gm["currentQuestion"]);
    const int right = gm["comps"]["currentQuestion"]["questionValues"]["correctAnswer"];
    const int count = static_cast<int>(gm["comps"]["currentQuestion"]["questionValues"]["answers"].size());
    // The answer after the right one, wrapping at the end: with four answers and the right one at
    // 3, this is 0.
    const int wrong = (right + 1) % count;
    switch (policy(q)) {
      case Play::Right:
        EXPECT_EQ(f.tapAnswer(right)["ok"], true);
        break;
      case Play::Wrong:
        EXPECT_EQ(f.tapAnswer(wrong)["ok"], true);
        break;
      case Play::SecondTryThenRight:
        EXPECT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Jokers/Joker0"}})["ok"], true);
        EXPECT_EQ(f.tapAnswer(wrong)["ok"], true);
        // The miss has to be shown and cleared before the question takes another tap, hence the
        // wait before the right answer.
        EXPECT_TRUE(f.untilLive(5.0f)) << "a second try gives the question back";
        EXPECT_EQ(f.tapAnswer(right)["ok"], true);
        break;
      case Play::TimeOut:
        // Runs just past what is left on the clock, whatever that is, without touching an answer.
        f.seconds(f.gm().timer.currentTime + 0.1f);
        break;
    }
    f.frames(1);
  }
  EXPECT_TRUE(f.untilMenu());
  out.placement = atlas::DataManager::instance->placement;
  // Taken once, after the menu is reached, so the list holds the sounds of the landing as well as
  // those of the questions.
  out.sounds = f.playedSounds();
  return out;
}

bool played(const std::vector<int>& sounds, int id) {
  return std::find(sounds.begin(), sounds.end(), id) != sounds.end();
}

}  // namespace

TEST(RaceScenario, AllRightWinsTheCountry) {
  RaceFixture f;
  const Flown r = fly(f, [](int) { return Play::Right; });
  // An ASSERT, because the iterators five places in need that many columns.
  ASSERT_EQ(r.columns.size(), 10u);
  // Sets ignore the order, which is free within each five. A repeated column would leave its set
  // one short, so both comparisons together also rule out repeats.
  const std::set<int> firstFive(r.columns.begin(), r.columns.begin() + 5);
  const std::set<int> rest(r.columns.begin() + 5, r.columns.end());
  EXPECT_EQ(firstFive, (std::set<int>{0, 1, 2, 3, 4})) << "the first five questions are columns 0 to 4";
  EXPECT_EQ(rest, (std::set<int>{5, 6, 7, 8, 9})) << "no column twice";
  EXPECT_EQ(r.placement, 1);
  EXPECT_FALSE(atlas::DataManager::instance->returning) << "the menu has taken the result as it presents it";
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["Placement4"], 1);
  EXPECT_TRUE(played(r.sounds, 1) && played(r.sounds, 3)) << "the first-place fanfare and the cheer";
  EXPECT_EQ(std::count(r.sounds.begin(), r.sounds.end(), 18), 10) << "ten right answers";
}

TEST(RaceScenario, AllWrongFinishesNinth) {
  RaceFixture f;
  const Flown r = fly(f, [](int) { return Play::Wrong; });
  EXPECT_EQ(r.columns.size(), 10u);
  EXPECT_EQ(r.placement, 9);
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["Placement4"], 9);
  EXPECT_TRUE(played(r.sounds, 2)) << "the consoling phrase of a low place";
  EXPECT_EQ(std::count(r.sounds.begin(), r.sounds.end(), 22), 10);
  EXPECT_EQ(std::count(r.sounds.begin(), r.sounds.end(), 16), 10) << "each miss reveals the right answer";
}

TEST(RaceScenario, ASecondTryThenTheRightAnswerCountsAsRight) {
  RaceFixture f;
  // The count is read before the flight, so the test depends only on one joker being spent, not on
  // how many the save starts with.
  const int before = atlas::PlayerData::instance->JokerCounts()[0];
  ASSERT_GE(before, 1);
  // One second try on the first question, right answers to the first five: five right of ten is fourth.
  const Flown r = fly(f, [](int q) { return q == 0 ? Play::SecondTryThenRight : q < 5 ? Play::Right : Play::Wrong; });
  EXPECT_EQ(r.placement, 4);
  EXPECT_EQ(atlas::PlayerData::instance->JokerCounts()[0], before - 1);
  // The spent joker must have reached the saved prefs too, not just the player data in memory.
  EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["twice"], before - 1);
  EXPECT_TRUE(played(r.sounds, 37));
  // Questions 5 to 9 are missed for good and give five reveals; a reveal after the first try would
  // make six.
  EXPECT_EQ(std::count(r.sounds.begin(), r.sounds.end(), 16), 5) << "the missed first try reveals nothing";
}

TEST(RaceScenario, TimeOutsLeaveThePlayerWhereTheyAre) {
  RaceFixture f;
  const Flown r = fly(f, [](int q) { return q < 3 ? Play::Right : Play::TimeOut; });
  // The seven time-outs add nothing to the three right answers.
  EXPECT_EQ(r.placement, 5) << "three right answers";
  EXPECT_EQ(std::count(r.sounds.begin(), r.sounds.end(), 20), 7) << "seven times the time ran out";
  EXPECT_EQ(std::count(r.sounds.begin(), r.sounds.end(), 39), 7);
  EXPECT_EQ(std::count(r.sounds.begin(), r.sounds.end(), 16), 0) << "a time-out reveals no answer";
}

TEST(RaceScenario, AColumnTheCountryLacksIsSkipped) {
  // In the second case five columns remain and all are answered right, which gives fourth place,
  // the same as five right out of ten.
  struct Case {
    std::vector<int> missing;
    std::set<int> first, rest;
    int placement;  // all answers right
  };
  const Case cases[] = {
      {{2}, {0, 1, 3, 4}, {5, 6, 7, 8, 9}, 1},
      {{2, 4, 5, 7, 9}, {0, 1, 3}, {6, 8}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.missing));
    RaceFixture f(4, 7, false, [&](atlas::DataManager& dm) {
      for (int q : c.missing) {
        // The country lacks a column when both its question and its answer index are -1. Country 4
        // is the one whose placement is read at the end.
        dm.countries[4].questionIndexes[static_cast<size_t>(q)] = -1;
        dm.countries[4].answerIndexes[static_cast<size_t>(q)] = -1;
      }
    });
    ASSERT_TRUE(f.racing());
    // Looked at before the flight, because fly ends in the menu and not in the race.
    for (int q : c.missing) EXPECT_FALSE(f.gm().comps.correctNodes[static_cast<size_t>(q)]->object().activeSelf());
    const Flown r = fly(f, [](int) { return Play::Right; });
    // An ASSERT again, as the split below steps first.size() places in: four columns and then five
    // in the first case, three and then two in the second.
    ASSERT_EQ(r.columns.size(), c.first.size() + c.rest.size()) << "every column it has, once";
    EXPECT_EQ(std::set<int>(r.columns.begin(), r.columns.begin() + static_cast<long>(c.first.size())), c.first)
        << "the columns 0 to 4 that it has come first";
    EXPECT_EQ(std::set<int>(r.columns.begin() + static_cast<long>(c.first.size()), r.columns.end()), c.rest);
    EXPECT_EQ(r.placement, c.placement);
    EXPECT_EQ(f.ask({{"do", "prefs"}})["prefs"]["Placement4"], c.placement);
  }
}
