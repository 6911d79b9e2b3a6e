#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/SaveFile.h"

namespace engine {

// The preference store: integer and text values by key, in one SQLite file.
//
// Every write is its own committed transaction before the call returns. The file runs in WAL mode with
// synchronous=NORMAL: a committed write is in the operating system's hands at once, so a crash or kill
// of the game never loses it and never damages the file; only a power cut in the same instant could roll
// back the very last writes (never corrupt them), and a write then costs well under a millisecond
// instead of a disk flush each time.
//
// The progress in the file is never thrown away:
// - A file the store reports damaged (not a database, corrupt) is set aside beside itself
//   (".damaged-<time>"), and a fresh store starts with every entry that could still be read from it.
//   When it cannot be set aside, it is left as it is and the run plays on in memory from those entries.
// - A file locked by another program is waited for, and tried again. One that stays locked, or cannot
//   be written (a read-only folder, a full disk), is played on read-only: its progress is read, changes
//   are kept in memory and tried again now and then and at the end, and saved once the file takes them.
// - A file that cannot even be read, and is not reported damaged, is left as it is: the run plays on in
//   memory.
// Each of these is one log line. With no file name the store lives in memory (tests).
class Prefs {
 public:
  using Value = SaveFile::Value;
  using Entry = SaveFile::Entry;
  enum class Mode {
    File,      // every change is written to the file
    ReadOnly,  // the progress is read from the file; changes wait in memory until it takes them
    Memory,    // nothing of this run reaches a file
  };

  // `lockWait`: how long a lock of another program is waited for at each try.
  explicit Prefs(std::filesystem::path file = {}, std::chrono::milliseconds lockWait = std::chrono::seconds(2));
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  bool hasKey(std::string_view key) const;
  // The stored integer, or `fallback` when the key is missing or holds text.
  int getInt(std::string_view key, int fallback = 0) const;
  // The stored text, or `fallback` when the key is missing or holds an integer.
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  std::optional<Value> get(std::string_view key) const;
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  void deleteAll();
  // Every key with its value, in key order.
  std::vector<Entry> all() const;

  const std::filesystem::path& file() const { return file_; }
  Mode mode() const { return mode_; }
  // Where a damaged file was moved to at start-up, if one was.
  const std::filesystem::path& setAside() const { return setAside_; }
  // Changes kept in memory that the file has not taken yet.
  size_t unsaved() const { return unsaved_.size() + (clearFirst_ ? 1 : 0); }
  // Writes and deletes that did not reach the file when they were made, since the start (a caller that
  // must know its change is on disk compares this before and after).
  int failedWrites() const { return failedWrites_; }
  // Tries at once to write the changes kept in memory, waiting for a lock as long as a write does;
  // true when none is left.
  bool flush();

 private:
  void open();
  void startOverFrom(const SaveFile::Status& damage);
  void playReadOnly(const SaveFile::Status& why);
  // Every write and delete goes through here: kept with the unsaved changes, then saved or kept.
  void change(std::string_view key, std::optional<Value> value);
  void saveOrKeep();
  // Writes the unsaved changes in one transaction; false, keeping them, when the file does not take them.
  bool save(std::chrono::milliseconds lockWait);

  std::filesystem::path file_;
  std::filesystem::path setAside_;
  std::chrono::milliseconds lockWait_;
  std::unique_ptr<SaveFile> store_;  // null while nothing can be read
  Mode mode_ = Mode::Memory;
  SaveFile::Changes unsaved_;
  bool clearFirst_ = false;  // deleteAll waits to be written, before unsaved_
  int failedWrites_ = 0;
  std::chrono::steady_clock::time_point lastTry_{};
};

}  // namespace engine
