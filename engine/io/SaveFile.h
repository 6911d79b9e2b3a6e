#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One open connection to the SQLite file of the preference store: integer and text values by key in
// the table "prefs", and what the store said when something went wrong. The rules of when to write,
// wait, set aside or keep changes in memory are the Prefs' own.
class SaveFile {
 public:
  using Value = std::variant<int, std::string>;
  struct Entry {
    std::string key;
    Value value;
  };
  // Changes by key; a key without a value is deleted.
  using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

  // What the store reported: its file damaged (not a database, corrupt), locked by another program
  // for longer than the wait, or anything else (read-only, full disk, no such folder, ...).
  enum class Fault { None, Damaged, Locked, Other };
  struct Status {
    Fault fault = Fault::None;
    std::string reason;  // the store's own words
    bool ok() const { return fault == Fault::None; }
  };

  // Opens `name` (":memory:" for a store in memory) to read and write, making the file and its table
  // when missing: WAL with synchronous=NORMAL, and a quick check for damaged pages. A lock of another
  // program is waited for up to `lockWait` at each step. Null, with `status` saying why, when it cannot.
  static std::unique_ptr<SaveFile> openWritable(const std::string& name, std::chrono::milliseconds lockWait,
                                                Status& status);
  // Opens an existing file only to read it, also in a folder that cannot be written; a file without the
  // table reads as empty. Null, with `status` saying why, when it cannot be read.
  static std::unique_ptr<SaveFile> openReadOnly(const std::filesystem::path& file, std::chrono::milliseconds lockWait,
                                                Status& status);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  bool writable() const { return upsert_ != nullptr; }
  // How long a lock of another program is waited for from now on.
  void setLockWait(std::chrono::milliseconds wait);

  std::optional<Value> get(std::string_view key) const;
  // Every entry that can be read, in key order. In a damaged file these are the entries before the
  // damage and those after it.
  std::vector<Entry> all() const;
  // Writes the changes (after emptying the store when `clearFirst`) in one committed transaction:
  // all of them or, with the reason, none.
  Status commit(bool clearFirst, const Changes& changes);

 private:
  explicit SaveFile(sqlite3* db) : db_(db) {}
  Status fault(int code) const;
  Status run(const char* sql);
  Status firstText(const char* sql, std::string& text);
  Status prepareReading();
  Status prepareWriting();
  Status step(sqlite3_stmt* s);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;  // null when the file has no table yet
  sqlite3_stmt* upsert_ = nullptr;  // null when the file is only read
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace engine
