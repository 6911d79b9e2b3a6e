/*
 * Tests the sound manager from loading its table to its removal. The table yields one audio source
 * per clip, and a sound's id is its index in the list of sources and in the default volumes. Calls
 * on an id change that source and are recorded by the audio backend, so most tests compare the
 * recorded calls, often after a drain that hides the set-up. The muted flag is shared by all
 * sources and decides which volume a play sets.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "tests/game/presentation/SoundWorld.h"

using atlas::SoundManager;
using presentationtest::SoundWorld;
using Calls = std::vector<std::string>;

namespace {
// Formats through the same helper as the recorded calls, so that expected and actual text agree
// for any float.
std::string volume(float v) { return "volume=" + SoundWorld::fmtValue(v); }
}  // namespace

TEST(SoundManager, TheGameTableGivesEveryIdANamedSourceWithARealClip) {
  SoundWorld s;
  const engine::Settings& settings = s.w.engine.settings();
  const std::vector<std::string> clips = settings.getStrings("sound.clips");
  const std::vector<bool> loops = settings.getBools("sound.loops");
  // Ids start at 0, so playing id 40 takes at least 41 entries.
  ASSERT_GE(clips.size(), 41u) << "the game's code plays ids up to 40";
  ASSERT_EQ(s.manager->sounds.size(), clips.size());
  ASSERT_EQ(s.manager->defaultVolumes, settings.getFloats("sound.defaultVolumes"));
  for (size_t id = 0; id < clips.size(); ++id) {
    const engine::AudioSource& src = s.source(static_cast<int>(id));
    EXPECT_EQ(src.object().path(), SoundWorld::sourcePath(static_cast<int>(id)));
    ASSERT_NE(src.clip, nullptr) << "id " << id << ": " << clips[id];
    EXPECT_EQ(src.clip->path(), clips[id]);
    // A clip object alone doesn't prove that its file can be read; a length above zero does.
    EXPECT_GT(src.clip->length(), 0.0f) << clips[id] << " cannot be decoded";
    EXPECT_EQ(src.loop, loops.at(id)) << "id " << id;
  }
  EXPECT_EQ(SoundManager::instance, s.manager);
}

// Uses a fixture table with too few volumes and loop flags, a missing clip and a path leading out
// of the sounds. Loading must log each problem and still keep one source per entry, since dropping
// a bad one would shift the ids after it.
TEST(SoundManager, AFaultyTableStillGivesOneSourcePerClipAndSaysWhatIsWrong) {
  const auto root = testsupport::sourceDir() / "tests/game/presentation/fixtures/sound-table";
  testsupport::TestWorld w(root);
  engine::Log::drain();
  SoundManager* m = nullptr;
  w.scene("Boot", [&](engine::Scene& sc) {
    m = &sc.create("Sounds").add<SoundManager>();
    m->loadTable(w.engine.settings(), w.engine.resources());
  });
  ASSERT_EQ(m->sounds.size(), 4u);
  EXPECT_TRUE(engine::Log::contains("4 clips, 2 default volumes and 1 loop flags"));
  EXPECT_TRUE(engine::Log::contains("Sound 1: there is no clip 'sounds/not_there'"));
  EXPECT_TRUE(engine::Log::contains("Refused the resource path '../settings'"));
  EXPECT_EQ(m->sounds[1]->clip, nullptr);
  EXPECT_EQ(m->sounds[2]->clip, nullptr);
  ASSERT_NE(m->sounds[0]->clip, nullptr);
  EXPECT_EQ(m->sounds[0]->clip, m->sounds[3]->clip) << "one clip object per path";
  EXPECT_NEAR(m->sounds[0]->clip->length(), 0.05f, 1e-3f);
  // The table has two volumes for four clips; ids 2 and 3 are filled up with 1.
  EXPECT_EQ(m->defaultVolumes, (std::vector<float>{0.25f, 0.5f, 1.0f, 1.0f}));
  EXPECT_TRUE(m->sounds[0]->loop);
  // The only loop flag belongs to id 0, and an id without a flag doesn't loop.
  EXPECT_FALSE(m->sounds[3]->loop);
  // A source without a clip still takes calls: the game goes on without that sound.
  m->play(1);
  EXPECT_EQ(w.engine.audio().calls().back().source, "Sounds/Sound1");
}

TEST(SoundManager, PlaySetsTheDefaultVolumeOrSilenceAndKeepsThePitch) {
  SoundWorld s;
  const float def = s.manager->defaultVolumes[4];
  s.manager->setSpeed(4, 1.5f);
  s.manager->play(4);
  // The volume is set after the play, and no pitch call follows, so the speed chosen beforehand
  // survives.
  EXPECT_EQ(s.callsOf(4), (Calls{"pitch=1.5", "play", volume(def)}));
  EXPECT_FLOAT_EQ(s.source(4).pitch(), 1.5f);
  EXPECT_TRUE(s.source(4).isPlaying());

  s.w.engine.audio().drainCalls();
  s.manager->muteAll();
  s.manager->play(5);
  s.manager->playAfter(6, 0.5f);
  // The first volume=0 is from muteAll, the second from play itself, which sets silence instead of
  // the default while muted.
  EXPECT_EQ(s.callsOf(5), (Calls{"volume=0", "play", "volume=0"}));
  EXPECT_EQ(s.callsOf(6), (Calls{"volume=0", "playAfter=0.5", "volume=0"}));
  EXPECT_FALSE(s.source(6).isPlaying()) << "not before its delay";
  // 0.6 seconds passes the delay of 0.5, and the sound must start silent because the mute still
  // holds.
  s.w.seconds(0.6f);
  EXPECT_TRUE(s.source(6).isPlaying());
  EXPECT_FLOAT_EQ(s.source(6).volume(), 0.0f);
}

// Only id 14 plays, but the loops cover all ids: a source left silent by unmuting would otherwise
// go unnoticed until its next play.
TEST(SoundManager, UnmuteGivesEverySourcePlayingOrNotItsDefaultVolumeBack) {
  SoundWorld s;
  s.manager->play(14);
  s.manager->muteAll();
  EXPECT_TRUE(s.manager->muted);
  for (size_t id = 0; id < s.manager->sounds.size(); ++id)
    EXPECT_FLOAT_EQ(s.source(static_cast<int>(id)).volume(), 0.0f);
  s.manager->unmuteAll();
  EXPECT_FALSE(s.manager->muted);
  for (size_t id = 0; id < s.manager->sounds.size(); ++id)
    EXPECT_FLOAT_EQ(s.source(static_cast<int>(id)).volume(), s.manager->defaultVolumes[id]) << "id " << id;
  EXPECT_TRUE(s.source(14).isPlaying()) << "unmuting does not restart or stop anything";
}

// Setting a volume doesn't look at the mute, so one source can be heard while the flag stays true.
// The next muteAll or play puts it back to 0; with neither, it keeps 0.7.
TEST(SoundManager, SetVolumeWhileMutedIsHeardUntilTheNextMuteOrPlay) {
  struct Case {
    const char* then;
    float volumeAfter;
  };
  const Case cases[] = {{"muteAll", 0.0f}, {"play", 0.0f}, {"nothing", 0.7f}};
  for (const Case& c : cases) {
    SoundWorld s;
    s.manager->muteAll();
    s.manager->setVolume(18, 0.7f);
    EXPECT_FLOAT_EQ(s.source(18).volume(), 0.7f);
    EXPECT_TRUE(s.manager->muted) << "only that source is audible";
    if (std::string(c.then) == "muteAll") s.manager->muteAll();
    if (std::string(c.then) == "play") s.manager->play(18);
    EXPECT_FLOAT_EQ(s.source(18).volume(), c.volumeAfter) << "then " << c.then;
    // The neighbouring id shows that the volume change stayed with its own source.
    EXPECT_FLOAT_EQ(s.source(17).volume(), 0.0f);
  }
}

TEST(SoundManager, StopAllStopsEverySourceInIdOrder) {
  SoundWorld s;
  s.manager->play(14);
  s.manager->play(21);
  s.w.engine.audio().drainCalls();
  s.manager->stopAll();
  const auto& calls = s.w.engine.audio().calls();
  // One stop per source, including those that aren't playing, so the call count equals the number
  // of sounds.
  ASSERT_EQ(calls.size(), s.manager->sounds.size());
  for (size_t id = 0; id < calls.size(); ++id) {
    EXPECT_EQ(calls[id].op, "stop");
    EXPECT_EQ(calls[id].source, SoundWorld::sourcePath(static_cast<int>(id)));
  }
  EXPECT_FALSE(s.source(14).isPlaying());
  EXPECT_FALSE(s.source(21).isPlaying());
}

TEST(SoundManager, PauseAndStopReachOnlyTheirSource) {
  SoundWorld s;
  s.manager->play(33);
  s.manager->play(14);
  s.manager->pause(33);
  EXPECT_FALSE(s.source(33).isPlaying());
  EXPECT_TRUE(s.source(14).isPlaying());
  s.manager->stop(14);
  EXPECT_FALSE(s.source(14).isPlaying());
}

TEST(SoundManager, AnIdOutsideTheListIsLoggedAndChangesNothing) {
  SoundWorld s;
  engine::Log::drain();
  // The two nearest ids outside the range: one below the first and one past the last.
  for (int id : {-1, static_cast<int>(s.manager->sounds.size())}) {
    s.manager->play(id);
    s.manager->playAfter(id, 1.0f);
    s.manager->setVolume(id, 0.5f);
    s.manager->setSpeed(id, 2.0f);
    s.manager->pause(id);
    s.manager->stop(id);
  }
  EXPECT_TRUE(s.w.engine.audio().calls().empty());
  EXPECT_TRUE(engine::Log::contains("There is no sound with id -1"));
}

TEST(SoundManager, SurvivesSceneLoadsWithItsMuteAndClearsItsInstanceWhenGone) {
  SoundWorld s;
  s.manager->muteAll();
  s.w.scene("Menu", [](engine::Scene& sc) { sc.create("Menu"); });
  EXPECT_EQ(SoundManager::instance, s.manager);
  EXPECT_TRUE(s.manager->muted);
  // The same source object must still be there after the scene load, not one rebuilt under the
  // same path.
  EXPECT_EQ(s.w.engine.find("Sounds/Sound14"), &s.source(14).object());

  nlohmann::json state;
  auto* found = s.w.engine.findInspectable("SoundManager");
  ASSERT_EQ(found, s.manager);
  found->inspect(state);
  EXPECT_EQ(state, (nlohmann::json{{"muted", true}, {"sources", s.manager->sounds.size()}}));

  // Destruction takes effect by the end of the frame, so the instance is checked after one has
  // run.
  s.manager->object().destroy();
  s.w.frames(1);
  EXPECT_EQ(SoundManager::instance, nullptr);
}
