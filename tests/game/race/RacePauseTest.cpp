// The race's pause menu: the countdown waits while it is open, and the sound switch mutes everything.
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/ui/Text.h"
#include "game/presentation/SoundManager.h"
#include "tests/game/race/RaceFixture.h"

using racetest::RaceFixture;

TEST(RacePause, TheCountdownWaitsAndTheSoundSwitchMutesEverything) {
  RaceFixture f;
  ASSERT_TRUE(f.untilLive());
  ASSERT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Pause"}})["ok"], true);
  const std::string shown = f.gm().timer.timeText->text;
  f.seconds(3.0f);
  EXPECT_EQ(f.gm().timer.timeText->text, shown) << "the clock stands still while paused";
  EXPECT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/Question/AnswerArea/AnswerSpace/Answer0"}})["ok"], false)
      << "the menu covers the answers";

  ASSERT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/PausePanel/Card/Sound"}})["ok"], true);
  EXPECT_TRUE(atlas::SoundManager::instance->muted);
  EXPECT_TRUE(f.ask({{"do", "find"}, {"path", "Canvas/PausePanel/Card/Sound/Off"}})["active"]);
  f.engine().audio().drainCalls();
  ASSERT_EQ(f.ask({{"do", "tap"}, {"path", "Canvas/PausePanel/Card/Resume"}})["ok"], true);
  f.seconds(1.1f);
  EXPECT_NE(f.gm().timer.timeText->text, shown) << "it runs on once the menu closes";
  f.tapAnswer(f.correctAnswer());
  f.seconds(1.1f);
  bool silentPlay = false;
  for (const auto& c : f.engine().audio().drainCalls())
    if (c.op == "volume" && c.source.find("Sound18") != std::string::npos) silentPlay = c.value == 0.0f;
  EXPECT_TRUE(silentPlay) << "a sound played while muted plays at volume 0";

  f.ask({{"do", "tap"}, {"path", "Canvas/Pause"}});
  f.ask({{"do", "tap"}, {"path", "Canvas/PausePanel/Card/Sound"}});
  EXPECT_FALSE(atlas::SoundManager::instance->muted);
  EXPECT_TRUE(f.ask({{"do", "find"}, {"path", "Canvas/PausePanel/Card/Sound/On"}})["active"]);
}
