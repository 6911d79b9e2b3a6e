/*
 * Checks the key-value store on real files in a temporary folder: typed reads with fallbacks,
 * writes that outlast a killed process, and a fresh start after a damaged file. What was stored is
 * checked by opening the same file with another Prefs, so the answer comes from the file and not
 * from the first object's memory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "tests/support/TestWorld.h"

using engine::Prefs;
using testsupport::TempDir;

TEST(Prefs, KeepsIntegersAndTextsByKey) {
  TempDir dir;
  {
    Prefs p(dir / "save.db");
    EXPECT_FALSE(p.hasKey("life"));
    EXPECT_EQ(p.getInt("life", 3), 3);
    p.setInt("life", 0);
    p.setString("Name", "Ayşe Öztürk");
    p.setInt("Placement0", -1);
    EXPECT_TRUE(p.hasKey("life"));
    EXPECT_EQ(p.getInt("life", 3), 0) << "a stored 0 is a value, not a missing key";
    EXPECT_EQ(p.getString("life", "x"), "x") << "an integer key read as text gives the fallback";
    EXPECT_EQ(p.getInt("Name", 7), 7);
    p.deleteKey("Placement0");
    EXPECT_FALSE(p.hasKey("Placement0"));
  }
  Prefs again(dir / "save.db");
  EXPECT_EQ(again.getInt("life", 3), 0);
  EXPECT_EQ(again.getString("Name"), "Ayşe Öztürk");
  ASSERT_EQ(again.all().size(), 2u);
  // Keys are ordered by their character codes, so the capital N comes before the small l although
  // "life" was stored first.
  EXPECT_EQ(again.all()[0].key, "Name");
  EXPECT_EQ(again.mode(), Prefs::Mode::File);
  EXPECT_EQ(again.unsaved(), 0u);
  EXPECT_EQ(again.failedWrites(), 0);
}

TEST(Prefs, EveryAcknowledgedWriteSurvivesAKilledGame) {
  TempDir dir;
  const auto file = dir / "save.db";
  int pipeFd[2];
  ASSERT_EQ(pipe(pipeFd), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child never leaves this branch: it writes until it is killed, or ends with _exit, which
  // skips the test runner's own shutdown in the copied process.
  if (child == 0) {
    close(pipeFd[0]);
    engine::Log::setEcho(false);
    Prefs p(file);
    for (int i = 0;; ++i) {
      p.setInt("key" + std::to_string(i), i * 7);
      p.setString("name", "n" + std::to_string(i));
      // The number is sent only after both writes have returned, so a number the parent receives
      // stands for values that must be in the file.
      if (write(pipeFd[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  // While the parent held its own writing end open, the last read loop would never see the end of
  // the pipe and would hang.
  close(pipeFd[1]);
  int acked = -1, i = 0;
  while (acked < 300 && read(pipeFd[0], &i, sizeof i) == sizeof i) acked = i;
  kill(child, SIGKILL);
  // Writes acknowledged while the kill was on its way count too.
  while (read(pipeFd[0], &i, sizeof i) == sizeof i) acked = i;
  close(pipeFd[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // Shows that the kill ended the child, not its own _exit(1) after a failed send.
  ASSERT_TRUE(WIFSIGNALED(status));

  Prefs p(file);
  EXPECT_TRUE(p.setAside().empty()) << "a killed writer never damages the file";
  for (int k = 0; k <= acked; ++k) ASSERT_EQ(p.getInt("key" + std::to_string(k), -1), k * 7) << k;
  const std::string name = p.getString("name");
  // The kill may fall between storing a name and sending its number. With 300 as the last number
  // received, both "n300" and "n301" are right.
  EXPECT_TRUE(name == "n" + std::to_string(acked) || name == "n" + std::to_string(acked + 1)) << name;
}

TEST(Prefs, ADamagedFileIsSetAsideAndAFreshStoreStarts) {
  TempDir dir;
  const auto file = dir / "save.db";
  const std::string junk = "this was never a save file \x01\x02\x03 and it is long enough to look like one";
  std::ofstream(file, std::ios::binary) << junk;
  engine::Log::drain();

  Prefs p(file);
  ASSERT_FALSE(p.setAside().empty());
  EXPECT_TRUE(engine::Log::contains("is damaged (file is not a database): it was kept as " + p.setAside().string()));
  std::ifstream kept(p.setAside(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), junk) << "the damaged file is kept as it was";
  EXPECT_TRUE(p.all().empty());
  p.setInt("life", 2);
  EXPECT_EQ(Prefs(file).getInt("life"), 2) << "the fresh store is a real file";
}
