#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preference store: integer and text values by key, in one SQLite file.
//
// Every write is its own committed transaction before the call returns. The file runs in WAL mode with
// synchronous=NORMAL: a committed write is in the operating system's hands at once, so a crash or kill
// of the game never loses it and never damages the file; only a power cut in the same instant could roll
// back the very last writes (never corrupt them), and a write then costs well under a millisecond
// instead of a disk flush each time.
//
// A file that cannot be read as a store is set aside beside itself (".damaged-<time>") and logged, and
// a fresh store starts, so the game always starts. With no file name the store lives in memory (tests).
class Prefs {
 public:
  using Value = std::variant<int, std::string>;
  struct Entry {
    std::string key;
    Value value;
  };

  explicit Prefs(std::filesystem::path file = {});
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
  // Where a damaged file was moved to at start-up, if one was.
  const std::filesystem::path& setAside() const { return setAside_; }
  // Writes that failed (disk full, say) since the start; each is also logged.
  int failedWrites() const { return failedWrites_; }
  // Called after each write that reached the file (a set, a delete, a clear). The browser build copies
  // the file into the browser's own storage then.
  void setAfterWrite(std::function<void()> hook) { afterWrite_ = std::move(hook); }

 private:
  bool open(const std::string& name);
  void close();
  void write(std::string_view key, const Value& v);

  std::filesystem::path file_;
  std::filesystem::path setAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  int failedWrites_ = 0;
  std::function<void()> afterWrite_;
};

}  // namespace engine
