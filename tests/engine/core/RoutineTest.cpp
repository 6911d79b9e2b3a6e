/*
 * Runs coroutines on a component and checks the frame in which each wait resumes. startRoutine
 * runs the first step at once; after that the engine's frames resume the routine, and it ends with
 * its object or through stopRoutine. Probe notes the frame number whenever a routine gets to a
 * mark.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/TestWorld.h"

using engine::Routine;
using testsupport::TestWorld;

namespace {

// Records the frame at which each step of a routine ran.
struct Probe : engine::ComponentT<Probe> {
  std::vector<int64_t> marks;
  void mark() { marks.push_back(engine().time().frameCount()); }
};

Routine waitFor(Probe& p, float seconds) {
  p.mark();
  co_await engine::wait(seconds);
  p.mark();
}

Routine frames(Probe& p, int n) {
  for (int i = 0; i < n; ++i) {
    co_await engine::nextFrame();
    p.mark();
  }
}

// The flag is held by reference for the whole wait, so the caller's variable must outlive the
// routine.
Routine untilFlag(Probe& p, const bool& flag) {
  co_await engine::until([&] { return flag; });
  p.mark();
}

Routine realTime(Probe& p) {
  co_await engine::waitRealtime(std::chrono::milliseconds(500));
  p.mark();
}

// Lives in a routine's frame and reports its own destruction, which shows that the locals of an
// unfinished routine are cleaned up.
struct Guard {
  bool* destroyed;
  ~Guard() { *destroyed = true; }
};

Routine longWait(Probe& p, bool* localsGone) {
  Guard g{localsGone};
  co_await engine::wait(10.0f);
  p.mark();
}

}  // namespace

// A wait ends in the first frame whose summed steps reach it: 0.017 s needs two steps of 1/60 s,
// and 0.25 s needs three of 0.1 s. A wait of 0 still gives up the current frame and resumes in
// frame 1.
TEST(Routine, GameTimeWaitsResumeInTheFirstFrameWithEnoughTimePassed) {
  struct Case {
    float step, wait;
    int64_t resumeFrame;
  };
  // Started before frame 1; the first step runs at once (frame 0).
  const Case cases[] = {
      {1 / 60.0f, 1.0f, 60}, {1 / 60.0f, 0.0f, 1}, {1 / 60.0f, 0.01f, 1}, {1 / 60.0f, 0.017f, 2},
      {0.1f, 0.3f, 3},       {0.1f, 0.25f, 3},     {0.25f, 1.0f, 4},      {1 / 30.0f, 0.20833334f, 7},
  };
  for (const Case& c : cases) {
    TestWorld w;
    auto& o = w.scene("S", [](engine::Scene& s) { s.create("A").add<Probe>(); }).roots()[0];
    auto& p = *o->get<Probe>();
    p.startRoutine(waitFor(p, c.wait));
    ASSERT_EQ(p.marks.size(), 1u) << "the first step runs at once";
    EXPECT_EQ(p.marks[0], 0);
    // The cap turns a routine that never resumes into a failed check instead of an endless loop.
    for (int i = 0; i < 200 && p.marks.size() < 2; ++i) w.engine.step(c.step);
    ASSERT_EQ(p.marks.size(), 2u);
    EXPECT_EQ(p.marks[1], c.resumeFrame) << "step " << c.step << " wait " << c.wait;
  }
}

TEST(Routine, FrameWaitsUntilAndRealTime) {
  TestWorld w;
  auto* pp = w.scene("S", [](engine::Scene& s) { s.create("A").add<Probe>(); }).roots()[0]->get<Probe>();
  auto& p = *pp;
  p.startRoutine(frames(p, 3));
  w.frames(5);
  EXPECT_EQ(p.marks, (std::vector<int64_t>{1, 2, 3}));

  p.marks.clear();
  bool flag = false;
  p.startRoutine(untilFlag(p, flag));
  w.frames(3);
  EXPECT_TRUE(p.marks.empty());
  flag = true;
  w.frames(1);
  // The frames add up over the test: 5 + 3 without the flag, then the ninth with it.
  EXPECT_EQ(p.marks, (std::vector<int64_t>{9}));

  // Real time runs on while game time stands still.
  p.marks.clear();
  w.engine.time().setTimeScale(0.0f);
  const double before = w.engine.time().time();
  p.startRoutine(realTime(p));
  // At 1/60 s a frame, 29 frames are 0.483 s and 31 are 0.517 s. Frame 30 would lie right on the
  // 500 ms, so it is left open.
  w.frames(29);
  EXPECT_TRUE(p.marks.empty());
  w.frames(2);
  EXPECT_EQ(p.marks.size(), 1u);
  EXPECT_EQ(w.engine.time().time(), before);
}

TEST(Routine, EndsWithItsObjectAndCanBeStopped) {
  TestWorld w;
  auto& s = w.scene("S", [](engine::Scene& s) {
    s.create("A").add<Probe>();
    s.create("B").add<Probe>();
  });
  auto& a = *s.roots()[0]->get<Probe>();
  auto& b = *s.roots()[1]->get<Probe>();
  bool aGone = false, bGone = false;
  a.startRoutine(longWait(a, &aGone));
  const auto id = b.startRoutine(longWait(b, &bGone));
  EXPECT_EQ(w.engine.routines().count(), 2u);

  a.object().destroy();
  // The routine of a destroyed object is gone after the next frame, while stopRoutine below takes
  // effect at once.
  w.frames(1);
  EXPECT_TRUE(aGone) << "the routine's locals are destroyed with the object";
  b.stopRoutine(id);
  EXPECT_TRUE(bGone);
  EXPECT_EQ(w.engine.routines().count(), 0u);
  // Goes past the 10 s wait, so a routine that was still alive would have left its mark.
  w.seconds(11);
  EXPECT_EQ(b.marks.size(), 0u);
}

TEST(Routine, RoutinesStartedWhileResumingWaitForTheNextFrame) {
  TestWorld w;
  auto& p = *w.scene("S", [](engine::Scene& s) { s.create("A").add<Probe>(); }).roots()[0]->get<Probe>();
  struct Chain {
    static Routine inner(Probe& p) {
      p.mark();
      co_await engine::nextFrame();
      p.mark();
    }
    static Routine outer(Probe& p) {
      co_await engine::nextFrame();
      p.startRoutine(inner(p));  // runs its first step at once, inside this one
      p.mark();
    }
  };
  p.startRoutine(Chain::outer(p));
  w.frames(3);
  // In frame 1 inner marks first, then outer. inner's nextFrame begins during that frame's
  // resuming, yet it is not resumed in the same pass, so its second mark is in frame 2.
  EXPECT_EQ(p.marks, (std::vector<int64_t>{1, 1, 2}));
}
