/*
 * Sends waves of triggers over a map of animated pieces and checks which piece gets which trigger,
 * and when. A key press starts a wave; every step then advances the engine by one frame and moves
 * the triggers the pieces have received into one record in order of time. The tests filter that
 * record by trigger name. Time has to pass through the step helpers, as a trigger is stamped with
 * the time at which it is collected.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Input.h"
#include "game/presentation/MapAnimation.h"
#include "tests/support/TestWorld.h"

using atlas::MapAnimation;
using testsupport::TestWorld;

namespace {

// A power of two, so times add up exactly: half a second is 32 steps.
constexpr float kDt = 1.0f / 64.0f;

struct Fired {
  double time;
  int piece;
  std::string trigger;
};

// A map of `pieces` animated pieces, with a record of every trigger they were sent.
struct MapWorld {
  TestWorld w;
  std::vector<engine::Animator*> pieces;
  std::vector<Fired> fired;

  MapWorld(int count, float animTime) {
    auto controller =
        engine::AnimatorController::Builder("MapPiece").trigger("Go").trigger("Rise").state("Idle").build();
    w.scene("Map", [&](engine::Scene& s) {
      engine::Object& map = s.create("Map");
      for (int i = 0; i < count; ++i)
        pieces.push_back(&map.createChild("Piece" + std::to_string(i)).add<engine::Animator>(controller));
      // Added after the pieces, so its children are already there when it starts.
      map.add<MapAnimation>().animTime = animTime;
    });
    w.frames(1, kDt);
  }

  // The release is only queued and takes effect in the next step, so two presses need a step
  // between them to count as two.
  void pressZ() {
    w.engine.input().queueKey("z", true);
    step();
    w.engine.input().queueKey("z", false);
  }
  void step() {
    w.engine.step(kDt);
    for (size_t i = 0; i < pieces.size(); ++i)
      for (std::string& t : pieces[i]->drainFiredTriggers())
        fired.push_back({w.engine.time().time(), static_cast<int>(i), t});
  }
  // A part of a step left over is dropped.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / kDt); ++i) step();
  }
  std::vector<Fired> only(const std::string& trigger) const {
    std::vector<Fired> out;
    for (const Fired& f : fired)
      if (f.trigger == trigger) out.push_back(f);
    return out;
  }
  // No piece is sent "Go" while it still counts as playing from the one before.
  void expectNoGoWhilePlaying(float animTime) const {
    std::map<int, double> last;
    // The first "Go" of a piece has nothing to be compared with; each later one is measured from
    // the one before it on the same piece.
    for (const Fired& f : only("Go")) {
      if (auto it = last.find(f.piece); it != last.end()) {
        EXPECT_GE(f.time - it->second, animTime - 1e-6) << "piece " << f.piece << " at " << f.time;
      }
      last[f.piece] = f.time;
    }
  }
};

}  // namespace

TEST(MapAnimation, TheZKeySends29GoesApartThenRiseToPiece34) {
  MapWorld m(40, 0.5f);
  m.seconds(1.0f);
  EXPECT_TRUE(m.fired.empty()) << "nothing moves before the key";
  m.pressZ();
  m.seconds(8.0f);
  const std::vector<Fired> goes = m.only("Go"), rises = m.only("Rise");
  ASSERT_EQ(goes.size(), 29u);
  ASSERT_EQ(rises.size(), 1u);
  EXPECT_EQ(rises[0].piece, 34);
  EXPECT_EQ(m.fired.back().trigger, "Rise") << "the rise ends the wave";
  for (size_t i = 0; i < goes.size(); ++i) {
    EXPECT_NE(goes[i].piece, 34);
    if (i > 0) {
      EXPECT_GE(goes[i].time - goes[i - 1].time, 0.2 - 1e-6);
    }
  }
  EXPECT_GE(rises[0].time - goes.back().time, 0.2 - 1e-6);
  // From the first "Go" to the rise there are 29 gaps. At 0.2 s they take 5.8 s, and the limit of
  // 7.25 s leaves room for rounding each up to whole frames.
  EXPECT_LT(rises[0].time - goes.front().time, 29 * 0.25) << "the wave keeps its pace when pieces are free";
  m.expectNoGoWhilePlaying(0.5f);
}

TEST(MapAnimation, TwoWavesSideBySideNeverHitAPlayingPieceOrTheFinalOne) {
  // 34 pieces to draw from, with each one busy for 2.5 seconds: the waves have to wait for free pieces.
  MapWorld m(35, 2.5f);
  m.pressZ();
  m.seconds(0.5f);
  // The first wave needs over 5 s for its 29 triggers, so the second starts in the middle of it.
  m.pressZ();
  m.seconds(30.0f);
  const std::vector<Fired> goes = m.only("Go"), rises = m.only("Rise");
  EXPECT_EQ(goes.size(), 58u);
  EXPECT_EQ(rises.size(), 2u);
  for (const Fired& f : goes) EXPECT_NE(f.piece, 34);
  for (const Fired& f : rises) EXPECT_EQ(f.piece, 34);
  m.expectNoGoWhilePlaying(2.5f);
}

TEST(MapAnimation, AMapWithoutAPiece34IsReportedAndLeftStill) {
  // The pieces are numbered 0 to 19. Not even a "Go" may be sent, so the count has to be checked
  // before a wave begins.
  MapWorld m(20, 0.5f);
  engine::Log::drain();
  m.pressZ();
  m.seconds(2.0f);
  EXPECT_TRUE(m.fired.empty());
  EXPECT_TRUE(engine::Log::contains("too few for a wave that ends on piece 34"));
}
