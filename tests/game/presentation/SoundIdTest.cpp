// The sound ids the code names against the sound table of the game's settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Settings.h"
#include "game/presentation/SoundId.h"
#include "tests/support/TestWorld.h"

TEST(SoundId, EveryNamedIdPlaysTheClipOfItsNameInTheSettingsTable) {
  const engine::Settings settings(testsupport::sourceDir() / "assets/settings.toml");
  const std::vector<std::string> clips = settings.getStrings("sound.clips");
  ASSERT_EQ(clips.size(), atlas::sounds::kSoundClips.size()) << "one name for every sound of the table";
  for (size_t id = 0; id < clips.size(); ++id)
    EXPECT_EQ(clips[id], "sounds/" + std::string(atlas::sounds::kSoundClips[id])) << "sound id " << id;
}
