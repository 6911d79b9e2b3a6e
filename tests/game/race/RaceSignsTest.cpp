// What the race shows beside the play: spent jokers, the jokers' captions in a first race, the
// time-out's notice, and the answer marks on their discs beside the text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/presentation/SoundId.h"
#include "game/progress/PlayerData.h"
#include "game/race/JokerLook.h"
#include "tests/game/race/RaceFixture.h"

using racetest::RaceFixture;

namespace {

bool shown(RaceFixture& f, const std::string& path) {
  const engine::Object* o = f.engine().find(path);
  return o && o->activeInHierarchy();
}
std::string joker(int i) { return "Canvas/Jokers/Joker" + std::to_string(i); }

// A race with the save as `prepare` leaves it and the content in `lang`.
std::function<void(atlas::DataManager&)> racing(atlas::LocalLanguage lang, std::function<void()> prepare = {}) {
  return [lang, prepare](atlas::DataManager& dm) {
    dm.lang = lang;
    dm.ReadFile();
    if (prepare) prepare();
  };
}

struct Box {
  glm::vec2 min, max;
};
Box boxOf(const engine::Object& o) {
  glm::vec2 c[4];
  o.rectTransform()->worldCorners(c);
  return {glm::min(c[0], c[2]), glm::max(c[0], c[2])};
}

}  // namespace

TEST(RaceSigns, AJokerWithNoneLeftShowsSpentAndATapOnItStillSaysSo) {
  RaceFixture f(4, 7, false, racing(atlas::LocalLanguage::EN, [] {
                  atlas::PlayerData::instance->SetJoker(0, 0);
                  atlas::PlayerData::instance->SetJoker(1, 1);
                }));
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  auto spent = [&](int i) {
    const atlas::JokerLook& look = *gm.comps.jokerLooks[static_cast<size_t>(i)];
    const bool lock = shown(f, joker(i) + "/Badge/Lock"), count = shown(f, joker(i) + "/Badge/Count");
    EXPECT_NE(lock, count) << "joker " << i << ": a padlock or a count, never both";
    EXPECT_EQ(look.ring->color, lock ? look.spentColor : look.color) << "joker " << i;
    EXPECT_LT(look.icon->color.a, lock ? 0.5f : 1.01f) << "joker " << i;
    EXPECT_GT(look.icon->color.a, lock ? 0.0f : 0.99f) << "joker " << i;
    return lock;
  };
  EXPECT_TRUE(spent(0));
  EXPECT_FALSE(spent(1));
  EXPECT_FALSE(spent(2));

  // The spent one still takes the tap and answers with the "none left" sound.
  f.playedSounds();
  ASSERT_EQ(f.ask({{"do", "tap"}, {"path", joker(0)}})["ok"], true);
  EXPECT_EQ(f.playedSounds(), std::vector<int>{atlas::sounds::JokerDenied});
  EXPECT_TRUE(spent(0));
  // The last half joker spent: its button turns spent at once; the time joker stays as it was.
  ASSERT_EQ(f.ask({{"do", "tap"}, {"path", joker(1)}})["ok"], true);
  EXPECT_EQ(f.playedSounds(), std::vector<int>{atlas::sounds::JokerHalf});
  EXPECT_TRUE(spent(1));
  EXPECT_FALSE(spent(2));
}

TEST(RaceSigns, InAFirstRaceTheJokersSayWhatTheyDoInTheFirstQuestionAndWhenTheyShine) {
  struct Case {
    atlas::LocalLanguage lang;
    bool raced;  // a placement is saved: not the player's first race
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {atlas::LocalLanguage::EN,
       false,
       {"Miss once, pick again", "Half the wrong answers go", "The clock back to 30 seconds"}},
      {atlas::LocalLanguage::TR,
       false,
       {"Yanılırsan yeniden seç", "Yanlışların yarısı gider", "Süre yeniden 30 saniye"}},
      {atlas::LocalLanguage::EN, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raced ? "raced before" : "first race");
    RaceFixture f(4, 7, false, racing(c.lang, [&] {
                    if (c.raced) atlas::PlayerData::instance->SetPlacement(12, 5);
                  }));
    ASSERT_TRUE(f.untilLive());
    auto& gm = f.gm();
    EXPECT_EQ(gm.firstRace(), !c.raced);
    f.seconds(0.5f);
    const std::string lines = "Canvas/JokerCaptions/Lines";
    EXPECT_EQ(shown(f, lines), !c.raced) << "in the first question";
    for (size_t i = 0; i < c.captions.size(); ++i)
      EXPECT_EQ(f.engine().find(lines + "/Caption" + std::to_string(i) + "/Text")->get<engine::Text>()->text,
                c.captions[i]);

    // A right answer: the captions go with the question and stay away.
    ASSERT_TRUE(f.tapAnswer(f.correctAnswer())["ok"]);
    f.seconds(3.0f);
    EXPECT_FALSE(shown(f, lines));
    ASSERT_TRUE(f.untilLive());
    f.seconds(0.5f);
    EXPECT_FALSE(shown(f, lines)) << "the second question";
    // The first miss makes the jokers shine: in a first race their captions come back with it.
    ASSERT_TRUE(f.tapAnswer((f.correctAnswer() + 1) % f.answerCount())["ok"]);
    ASSERT_TRUE(f.untilLive());
    f.seconds(0.5f);
    EXPECT_TRUE(gm.comps.flashedJoker);
    EXPECT_EQ(shown(f, lines), !c.raced) << "while the jokers shine";
    f.seconds(2.0f);
    EXPECT_FALSE(shown(f, lines)) << "and away with the shine";
  }
}

TEST(RaceSigns, ATimeOutSaysTimesUpForAMomentAndAMissDoesNot) {
  struct Case {
    atlas::LocalLanguage lang;
    bool timeOut;
    std::string notice;
  };
  const Case cases[] = {{atlas::LocalLanguage::EN, true, "Time’s up!"},
                        {atlas::LocalLanguage::TR, true, "Süre doldu!"},
                        {atlas::LocalLanguage::EN, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    RaceFixture f(4, 7, false, racing(c.lang));
    ASSERT_TRUE(f.untilLive());
    auto& gm = f.gm();
    const std::string notice = "Canvas/TimeUp/Notice";
    if (c.timeOut) {
      f.seconds(gm.timer.currentTime - 0.05f);
      EXPECT_FALSE(shown(f, notice)) << "not before the time is up";
      f.seconds(0.1f);
    } else {
      ASSERT_TRUE(f.tapAnswer((f.correctAnswer() + 1) % f.answerCount())["ok"]);
      f.seconds(2.1f);
    }
    EXPECT_EQ(shown(f, notice), c.timeOut);
    for (const auto& a : gm.comps.answerObjs) EXPECT_FALSE(a->get<engine::Button>()->interactable) << "answers locked";
    if (!c.timeOut) continue;
    EXPECT_EQ(f.engine().find(notice + "/Text")->get<engine::Text>()->text, c.notice);
    f.seconds(1.0f);
    EXPECT_TRUE(shown(f, notice)) << "long enough to read";
    f.seconds(1.0f);
    EXPECT_FALSE(shown(f, notice)) << "and gone before the next question";
  }
}

TEST(RaceSigns, TheMarkOfAnAnswerSitsOnItsOwnDiscBesideTheTextAndGoesWithTheBox) {
  RaceFixture f;
  // A question with text answers (the second try below takes one away).
  ASSERT_TRUE(f.untilLive());
  auto& gm = f.gm();
  while (gm.comps.currentQuestion->questionValues.answers[0]->type != atlas::QuestionVariable::VarType::Text) {
    ASSERT_TRUE(f.tapAnswer(f.correctAnswer())["ok"]);
    ASSERT_TRUE(f.untilLive());
  }
  const int right = f.correctAnswer(), wrong = (right + 1) % f.answerCount();
  const std::string box = RaceFixture::answerPath(wrong), rightBox = RaceFixture::answerPath(right);
  EXPECT_FALSE(shown(f, box + "/Mark")) << "no mark before the answer is judged";

  // The text keeps clear of the disc whatever it says.
  for (int i = 0; i < f.answerCount(); ++i) {
    const std::string path = RaceFixture::answerPath(i);
    const Box label = boxOf(*f.engine().find(path + "/Label")), disc = boxOf(*f.engine().find(path + "/Mark"));
    EXPECT_LE(label.max.x, disc.min.x) << "answer " << i << ": its label ends before the mark's disc";
  }

  // A second try: the miss shows a cross on its disc, then the box goes and its mark with it.
  ASSERT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Jokers/Joker0"}})["ok"], true);
  ASSERT_TRUE(f.tapAnswer(wrong)["ok"]);
  f.seconds(1.05f);
  EXPECT_TRUE(shown(f, box + "/Mark/Cross"));
  EXPECT_FALSE(shown(f, box + "/Mark/Tick"));
  const glm::vec4 disc = f.engine().find(box + "/Mark")->get<engine::Image>()->color;
  EXPECT_GT(disc.g, 0.9f) << "a light disc, not the red of the box";
  f.seconds(1.3f);
  EXPECT_FALSE(shown(f, box + "/Mark")) << "the box was taken away, and its mark with it";
  // The right answer then: a tick on the right box's disc.
  ASSERT_TRUE(f.untilLive(5.0f));
  ASSERT_TRUE(f.tapAnswer(right)["ok"]);
  f.seconds(1.05f);
  EXPECT_TRUE(shown(f, rightBox + "/Mark/Tick"));
  EXPECT_FALSE(shown(f, rightBox + "/Mark/Cross"));
  f.seconds(1.5f);
  EXPECT_FALSE(shown(f, rightBox + "/Mark")) << "the transition clears the boxes and their marks";
}
