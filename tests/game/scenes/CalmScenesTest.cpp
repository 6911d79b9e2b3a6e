// Which screens the frame loop may slow down when they are left alone: the menus, never the race (its
// countdown and planes run whether the player touches the screen or not).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

TEST(CalmScenes, TheMenusMayBeDrawnCalmlyAndTheRaceNever) {
  const struct {
    const char* scene;
    bool calm;
  } cases[] = {{"StartMenu", true}, {"CharSelection", true}, {"MainMenu", true}, {"GameScreen", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    testsupport::TestWorld w;
    atlas::LaunchOptions launch;
    launch.scene = c.scene;
    launch.country = 4;
    ASSERT_TRUE(atlas::launch(w.engine, launch));
    w.frames(2);
    ASSERT_EQ(w.engine.scenes().active()->name(), c.scene);
    EXPECT_EQ(w.engine.scenes().active()->calm(), c.calm);
  }
}
