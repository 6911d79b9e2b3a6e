// Saves the game cannot write, or cannot read, or finds damaged: the progress in them is never thrown away.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "tests/support/TestWorld.h"

using engine::Log;
using engine::Prefs;
using testsupport::TempDir;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// The wait given to Prefs where the block does not end by itself. It is short because the test has
// to sit it out.
constexpr auto kWait = 100ms;

// Reads in binary mode, so that two results can be compared byte for byte. A file that cannot be
// opened gives an empty string.
std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Looks at the pending log without emptying it, so a test must drain the log just before the step
// it wants to judge. Filtering by path keeps errors about other things out of the count.
std::vector<std::string> errorsAbout(const fs::path& file) {
  std::vector<std::string> out;
  for (const auto& e : Log::pending())
    if (e.level == engine::LogLevel::Error && e.message.find(file.string()) != std::string::npos)
      out.push_back(e.message);
  return out;
}

bool anyFileNamed(const fs::path& dir, const std::string& part) {
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(part) != std::string::npos) return true;
  return false;
}

// Something another program or the machine does to a save, until released (or destroyed).
struct Block {
  // Blocks are owned through a pointer to this base, so the destructor must be virtual for the
  // derived one, which lifts the block, to run.
  virtual ~Block() = default;
  // Must stand being called twice: a test releases the block by hand, and the destructor does it
  // again.
  virtual void release() = 0;
};

// Another program's connection to the save, holding a write transaction: reading goes on, writing waits.
// With `againstReaders` it holds the file for itself alone, so that not even reading gets through.
struct Locked : Block {
  sqlite3* db = nullptr;
  // In SQLite's WAL mode BEGIN EXCLUSIVE keeps out other writers but not readers. The exclusive
  // locking mode shuts out readers as well, and it has to be set before the transaction that takes
  // the lock. The table prefs must exist already, so write a save first.
  Locked(const fs::path& file, bool againstReaders) {
    sqlite3_open(file.c_str(), &db);
    if (againstReaders) sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE; INSERT OR REPLACE INTO prefs VALUES ('other', 1, NULL)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
  }
  ~Locked() override { release(); }
  // The rollback drops the 'other' row, so it never shows up among the entries of the save. With
  // db null a second call does nothing, as sqlite3_close accepts null.
  void release() override {
    if (db) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    db = nullptr;
  }
};

// A folder nobody may write in. Root passes every permission check, so this thread gives up that right
// for as long as the folder is read-only.
struct ReadOnlyFolder : Block {
  fs::path dir;
  // Pid 0 stands for the calling thread. Version 3 of this interface spreads the capability bits
  // over two structs, hence the arrays of two.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved[2]{};
  bool held = true;
  explicit ReadOnlyFolder(fs::path d) : dir(std::move(d)) {
    syscall(SYS_capget, &header, saved);
    __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
    // Only the effective set is lowered. The permitted set keeps both rights, and that is what
    // allows release() to raise them again. Both bits lie in the first struct.
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header, lowered);
    fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  ~ReadOnlyFolder() override { release(); }
  void release() override {
    if (!held) return;
    held = false;
    fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
    syscall(SYS_capset, &header, saved);
  }
};

// No file may grow beyond its size now, as on a full disk.
struct FullDisk : Block {
  rlimit saved{};
  bool held = true;
  explicit FullDisk(const fs::path& file) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit drops. The hard limit stays as it was, because a process without
    // privileges could not raise it again in release(). The limit holds for every file this
    // process writes, not just the save.
    const rlimit full{static_cast<rlim_t>(fs::file_size(file)), saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() override { release(); }
  void release() override {
    if (held) setrlimit(RLIMIT_FSIZE, &saved);
    held = false;
  }
};

// The store is closed on return, so a test that blocks or damages the file next meets a finished
// save.
void writeProgress(const fs::path& file) {
  Prefs p(file);
  p.setInt("life", 2);
  p.setString("Name", "Ayşe");
}

}  // namespace

TEST(PrefsRecovery, ASaveThatCannotBeWrittenIsPlayedReadOnlyFromItsProgressAndSavedLater) {
  struct Case {
    const char* what;
    // A factory and not a ready block, since the file it acts on is made anew for each case inside
    // the loop.
    std::function<std::unique_ptr<Block>(const fs::path& file)> block;
  };
  const Case cases[] = {
      {"locked by another program", [](const fs::path& f) { return std::make_unique<Locked>(f, false); }},
      {"in a folder that cannot be written",
       [](const fs::path& f) { return std::make_unique<ReadOnlyFolder>(f.parent_path()); }},
      {"on a full disk", [](const fs::path& f) { return std::make_unique<FullDisk>(f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir / "save.db";
    writeProgress(file);
    const std::string before = bytesOf(file);
    // In force before Prefs opens the file, so the open itself has to cope with it, not just later
    // writes.
    auto block = c.block(file);
    Log::drain();
    {
      Prefs p(file, kWait);
      EXPECT_EQ(p.getInt("life"), 2) << "the progress is read from the save";
      EXPECT_EQ(p.getString("Name"), "Ayşe");
      p.setInt("life", 1);
      p.setInt("jokers", 5);
      p.deleteKey("Name");
      EXPECT_EQ(p.mode(), Prefs::Mode::ReadOnly);
      // Two values set and one key deleted: a deletion waits to be saved just as a new value does.
      EXPECT_EQ(p.unsaved(), 3u);
      EXPECT_EQ(p.failedWrites(), 3);
      EXPECT_EQ(p.getInt("life"), 1) << "changes are kept in memory";
      EXPECT_FALSE(p.hasKey("Name"));
      // The deleted Name is gone from the list, and entries come in key order, so "jokers" is
      // first and "life" second.
      ASSERT_EQ(p.all().size(), 2u);
      EXPECT_EQ(p.all()[1].key, "life");
      EXPECT_FALSE(p.flush());
      EXPECT_TRUE(p.setAside().empty());
      EXPECT_EQ(errorsAbout(file).size(), 1u) << "one clear log line";
      EXPECT_EQ(bytesOf(file), before);
      block->release();
      EXPECT_TRUE(p.flush()) << "saved once the file takes writes again";
      EXPECT_EQ(p.mode(), Prefs::Mode::File);
      p.setInt("stars", 3);
      EXPECT_EQ(p.failedWrites(), 3) << "a write the file takes is no failure";
    }
    // Opened after the first store has closed, so these values can come only from the file: the
    // three changes held back in memory and the later "stars".
    Prefs again(file);
    EXPECT_EQ(again.getInt("life"), 1);
    EXPECT_EQ(again.getInt("jokers"), 5);
    EXPECT_EQ(again.getInt("stars"), 3);
    EXPECT_FALSE(again.hasKey("Name"));
    EXPECT_FALSE(anyFileNamed(dir.path(), "damaged"));
  }
}

TEST(PrefsRecovery, ALockThatEndsWhileTheGameWaitsForItIsWaitedFor) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  writeProgress(file);
  // Held against readers too, from before the start until halfway through the second try.
  auto lock = std::make_unique<Locked>(file, true);
  std::thread releaser([&lock] {
    std::this_thread::sleep_for(600ms);
    lock->release();
  });
  Log::drain();
  // The first try gives up at about 400 ms. The second would run to about 800 ms and gets through
  // when the lock ends at about 600 ms.
  Prefs p(file, 400ms);
  // Must come before any check that can leave the test: destroying a thread that has not been
  // joined ends the process, and the thread still uses the lock.
  releaser.join();
  EXPECT_EQ(p.mode(), Prefs::Mode::File);
  EXPECT_EQ(p.getInt("life"), 2);
  EXPECT_TRUE(errorsAbout(file).empty());
}

TEST(PrefsRecovery, ASaveThatCannotEvenBeReadIsLeftAsItIs) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  writeProgress(file);
  {
    // Declared before the store, so the store is destroyed first, with the lock still held. Its
    // end cannot slip the in-memory 0 into the file.
    Locked lock(file, true);
    Log::drain();
    Prefs p(file, kWait);
    EXPECT_EQ(p.mode(), Prefs::Mode::Memory);
    EXPECT_TRUE(p.setAside().empty());
    ASSERT_EQ(errorsAbout(file).size(), 1u);
    EXPECT_NE(errorsAbout(file)[0].find("left as it is"), std::string::npos);
    p.setInt("life", 0);
    EXPECT_EQ(p.getInt("life"), 0) << "the run goes on in memory";
  }
  EXPECT_EQ(Prefs(file).getInt("life"), 2) << "the progress in the file was not touched";
  EXPECT_FALSE(anyFileNamed(dir.path(), "damaged"));
}

TEST(PrefsRecovery, ADamagedSaveIsSetAsideWithEveryEntryThatCanStillBeRead) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  constexpr int kEntries = 400;
  // The value can be worked out from the index alone, so each recovered entry can be checked by
  // itself: 27 gives a hundred times 'b' (27 % 26 = 1) and then "27".
  auto valueOf = [](int i) { return std::string(100, static_cast<char>('a' + i % 26)) + std::to_string(i); };
  {
    Prefs p(file);
    // Adding 1000 gives all keys the same length, key1000 to key1399. With values of over 100
    // characters the 400 entries take more than 40,000 bytes, enough for the ten pages demanded
    // below.
    for (int i = 0; i < kEntries; ++i) p.setString("key" + std::to_string(1000 + i), valueOf(i));
  }
  // Wreck one page of the table in the middle of the file (pages of 4096 bytes; 1 and 2 hold the schema
  // and the table's root).
  const auto pages = fs::file_size(file) / 4096;
  ASSERT_GE(pages, 10u);
  {
    // Opening for both reading and writing keeps the content; for writing alone it would empty the
    // file.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(4096 * (pages / 2)));
    const std::string junk(4096, '\xA5');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  const std::string damaged = bytesOf(file);
  Log::drain();

  Prefs p(file);
  ASSERT_FALSE(p.setAside().empty());
  EXPECT_EQ(bytesOf(p.setAside()), damaged) << "the damaged file is kept as it was";
  EXPECT_EQ(p.mode(), Prefs::Mode::File);
  const auto kept = p.all();
  // A page of 4096 bytes has room for at most 40 values of this length, so losing one page of
  // entries leaves well over 300 of the 400. Fewer than 400 shows that the junk really hit
  // entries.
  EXPECT_GT(kept.size(), kEntries * 3 / 4) << "the entries before and after the damaged page";
  EXPECT_LT(kept.size(), static_cast<size_t>(kEntries));
  // Turns the key back into its index, key1027 into 27, so an entry that was recovered with a
  // wrong text is noticed too.
  for (const auto& e : kept) EXPECT_EQ(std::get<std::string>(e.value), valueOf(std::stoi(e.key.substr(3)) - 1000));
  ASSERT_EQ(errorsAbout(file).size(), 1u);
  EXPECT_NE(errorsAbout(file)[0].find(fmt::format("kept as {}, and a new save was started with the {} entries",
                                                  p.setAside().string(), kept.size())),
            std::string::npos)
      << errorsAbout(file)[0];
  Prefs again(file);
  EXPECT_TRUE(again.setAside().empty()) << "the new save is sound";
  EXPECT_EQ(again.all().size(), kept.size());
}

TEST(PrefsRecovery, ADamagedSaveThatCannotBeSetAsideStaysAndNoCopyIsNamed) {
  TempDir dir;
  const fs::path file = dir / "save.db";
  const std::string junk = "this was never a save file \x01\x02\x03 and it is long enough to look like one";
  // The temporary stream is closed at the end of this statement, so the junk is on file before the
  // folder is locked.
  std::ofstream(file, std::ios::binary) << junk;
  {
    // Outlives the store below, so the folder stays closed to writing even while the store shuts
    // down. It ends before the folder is inspected and removed.
    ReadOnlyFolder readOnly(dir.path());
    Log::drain();
    Prefs p(file, kWait);
    EXPECT_TRUE(p.setAside().empty());
    EXPECT_EQ(p.mode(), Prefs::Mode::Memory);
    const auto lines = errorsAbout(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("could not be set aside"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find(".damaged"), std::string::npos) << "no copy was made, so none is named: " << lines[0];
    p.setInt("life", 1);
    EXPECT_EQ(p.getInt("life"), 1);
  }
  EXPECT_EQ(bytesOf(file), junk);
  EXPECT_FALSE(anyFileNamed(dir.path(), "damaged"));
}
