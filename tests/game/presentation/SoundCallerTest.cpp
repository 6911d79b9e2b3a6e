/*
 * Drives a sound caller through the time before and after it has found the sound manager. Until
 * then its sound pointer is null: a play is held back and delivered later, while the other calls
 * are dropped. Once the pointer is set, calls go straight through and show up in the audio
 * backend's call list, which the tests read per source. The number of frames run between creating
 * a caller and checking it is therefore part of what is tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/presentation/SoundCaller.h"
#include "tests/game/presentation/SoundWorld.h"

using atlas::SoundCaller;
using atlas::SoundManager;
using presentationtest::SoundWorld;
using Calls = std::vector<std::string>;

namespace {

// The frame (counted from the caller's creation) in which sound `id` was first played, or -1.
int framesUntilPlayed(SoundWorld& s, int id, int maxFrames) {
  // Frame 0 is looked at before any frame has run, so a play made at once gives 0. The call list
  // is not drained here, so a play of the same id recorded earlier would also count as frame 0.
  for (int f = 0; f <= maxFrames; ++f) {
    for (const std::string& op : s.callsOf(id))
      if (op == "play") return f;
    s.w.frames(1);
  }
  return -1;
}

}  // namespace

TEST(SoundCaller, APlayAskedForAtCreationIsPlayedOnceTheManagerIsFoundAndAStopIsLost) {
  struct Case {
    const char* when;
    bool duringSceneBuild;  // asked before the caller's own set-up has run
    int frame;
  };
  // A caller added to a running scene plays after one frame; one built along with its scene needs
  // two.
  const Case cases[] = {{"added while the game runs", false, 1}, {"built with its scene", true, 2}};
  for (const Case& c : cases) {
    SoundWorld s;
    SoundCaller* caller = nullptr;
    auto make = [&](engine::Object& o) {
      caller = &o.add<SoundCaller>();
      caller->play(18);
      caller->stop(14);
    };
    if (c.duringSceneBuild) {
      s.w.scene("Race", [&](engine::Scene& sc) { make(sc.create("Race")); });
    } else {
      s.w.scene("Race", [](engine::Scene& sc) { sc.create("Race"); });
      s.w.frames(3);
      make(*s.w.engine.find("Race"));
    }
    // Still null right after creation, which proves that the play and the stop above were asked
    // for too early to reach the manager directly.
    EXPECT_EQ(caller->sound, nullptr) << c.when;
    s.manager->play(14);  // already playing when the stop is asked for
    EXPECT_EQ(framesUntilPlayed(s, 18, 5), c.frame) << c.when;
    EXPECT_EQ(caller->sound, s.manager);
    // A single play with the default volume shows that the waiting request is delivered once, not
    // again on later frames.
    EXPECT_EQ(s.callsOf(18), (Calls{"play", "volume=" + SoundWorld::fmtValue(s.manager->defaultVolumes[18])}));
    EXPECT_EQ(s.callsOf(14), (Calls{"play", "volume=" + SoundWorld::fmtValue(s.manager->defaultVolumes[14])}))
        << "the stop asked before the manager was found is dropped";
    EXPECT_TRUE(s.source(14).isPlaying());
  }
}

TEST(SoundCaller, EveryOtherCallBeforeTheManagerIsFoundIsIgnored) {
  using Call = std::function<void(SoundCaller&)>;
  // play is left out because it is the one call that waits. playAfter is dropped even with a delay
  // of 0, so it can't stand in for play here.
  const std::pair<const char*, Call> calls[] = {
      {"playAfter", [](SoundCaller& c) { c.playAfter(20, 0.0f); }},
      {"pause", [](SoundCaller& c) { c.pause(14); }},
      {"stop", [](SoundCaller& c) { c.stop(14); }},
      {"setSpeed", [](SoundCaller& c) { c.setSpeed(14, 2.0f); }},
      {"setVolume", [](SoundCaller& c) { c.setVolume(14, 0.1f); }},
      {"stopAll", [](SoundCaller& c) { c.stopAll(); }},
      {"muteAll", [](SoundCaller& c) { c.muteAll(); }},
      {"unmuteAll", [](SoundCaller& c) { c.unmuteAll(); }},
  };
  for (const auto& [name, call] : calls) {
    SoundWorld s;
    s.manager->play(14);
    // An unmute that got through would change nothing on an unmuted manager, so this case starts
    // muted to make it visible.
    if (std::string(name) == "unmuteAll") s.manager->muteAll();
    const bool mutedBefore = s.manager->muted;
    const float volumeBefore = s.source(14).volume();
    // Drained after the set-up calls, so whatever is in the list at the end must have come from
    // the caller.
    s.w.engine.audio().drainCalls();
    s.w.scene("Race", [](engine::Scene& sc) { sc.create("Race"); });
    auto& caller = s.w.engine.find("Race")->add<SoundCaller>();
    call(caller);
    // Long enough for the lookup to finish, as the pointer check confirms; a call that had been
    // kept instead of dropped would have arrived by then.
    s.w.seconds(1.0f);
    EXPECT_NE(caller.sound, nullptr);
    EXPECT_TRUE(s.w.engine.audio().calls().empty()) << name;
    EXPECT_EQ(s.manager->muted, mutedBefore) << name;
    EXPECT_TRUE(s.source(14).isPlaying()) << name;
    EXPECT_FLOAT_EQ(s.source(14).volume(), volumeBefore) << name;
    EXPECT_FLOAT_EQ(s.source(14).pitch(), 1.0f) << name;
  }
}

TEST(SoundCaller, OnceFoundEveryCallReachesTheManager) {
  SoundWorld s;
  s.w.scene("Race", [](engine::Scene& sc) { sc.create("Race").add<SoundCaller>(); });
  s.w.frames(1);
  auto& caller = *s.w.engine.find("Race")->get<SoundCaller>();
  ASSERT_EQ(caller.sound, s.manager);
  caller.setSpeed(22, 0.5f);
  caller.play(22);
  caller.muteAll();
  EXPECT_TRUE(s.manager->muted);
  caller.setVolume(22, 0.3f);
  caller.unmuteAll();
  EXPECT_FALSE(s.manager->muted);
  caller.pause(22);
  caller.playAfter(23, 0.25f);
  caller.stop(23);
  caller.stopAll();
  const std::string def22 = SoundWorld::fmtValue(s.manager->defaultVolumes[22]);
  // In order: setSpeed, play with its default volume, muteAll, setVolume, unmuteAll, pause and
  // stopAll. The 0.3 set while muted is overwritten by the default on unmuting.
  EXPECT_EQ(s.callsOf(22), (Calls{"pitch=0.5", "play", "volume=" + def22, "volume=0", "volume=0.3", "volume=" + def22,
                                  "pause", "stop"}));
  const std::string def23 = SoundWorld::fmtValue(s.manager->defaultVolumes[23]);
  // Sound 23 gets the mute and unmute volumes before it was ever played, because both go to every
  // source. Its two stops come from stop and then stopAll.
  EXPECT_EQ(s.callsOf(23), (Calls{"volume=0", "volume=" + def23, "playAfter=0.25", "volume=" + def23, "stop", "stop"}));
}

TEST(SoundCaller, WithNoManagerPlaysWaitForEverAndEverythingElseIsDropped) {
  testsupport::TestWorld w;
  w.scene("Race", [](engine::Scene& sc) { sc.create("Race").add<SoundCaller>(); });
  auto& caller = *w.engine.find("Race")->get<SoundCaller>();
  caller.play(18);
  caller.play(40);
  caller.stopAll();
  // Counted while three routines of the caller are pending: the lookup and the two plays.
  const size_t waiting = w.engine.routines().count();
  w.seconds(5.0f);
  EXPECT_EQ(caller.sound, nullptr);
  EXPECT_TRUE(w.engine.audio().calls().empty());
  EXPECT_EQ(w.engine.routines().count(), waiting - 1) << "the lookup is done; both plays still wait";
}

// The original already holds the manager, yet its pointer is not carried over to the copy, which
// starts null and goes through the same lookup as a new caller.
TEST(SoundCaller, ACopyLooksTheManagerUpForItself) {
  SoundWorld s;
  s.w.scene("Race", [](engine::Scene& sc) { sc.create("Template").add<SoundCaller>(); });
  s.w.frames(1);
  engine::Object& original = *s.w.engine.find("Template");
  ASSERT_EQ(original.get<SoundCaller>()->sound, s.manager);
  auto& copy = *s.w.engine.instantiate(original).get<SoundCaller>();
  EXPECT_EQ(copy.sound, nullptr) << "a new caller is null for its first frame";
  copy.play(4);
  EXPECT_EQ(framesUntilPlayed(s, 4, 3), 1);
}
