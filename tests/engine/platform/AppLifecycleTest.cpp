/*
 * Reports focus changes to a test world's lifecycle and checks that a handler hears of them only
 * when a frame runs, once for each real change.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/platform/AppLifecycle.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(AppLifecycle, ChangesReachHandlersInTheNextFrameAndRepeatsAreDropped) {
  testsupport::TestWorld world;
  world.scene("L", [](engine::Scene& s) { s.create("Owner"); });
  std::vector<bool> seen;
  world.engine.lifecycle().pauseChanged.add(*world.engine.find("Owner"), [&](bool p) { seen.push_back(p); });
  auto& life = world.engine.lifecycle();
  life.report(false);  // focus gained by a window that was never away: nothing
  life.report(true);   // lost focus
  life.report(true);   // and minimised
  EXPECT_TRUE(seen.empty()) << "handlers run in the frame, not in the backend's call";
  world.frames(1);
  // Two reports of true left one entry, because the second repeated the first; the opening false
  // matched the starting state and left none.
  EXPECT_EQ(seen, std::vector<bool>{true});
  EXPECT_TRUE(life.paused());
  life.report(false);  // restored
  life.report(false);  // and focused
  world.frames(1);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(life.paused());
}

}  // namespace
