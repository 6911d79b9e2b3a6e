/*
 * Wraps one SQLite connection with its prepared statements and turns SQLite result codes into a
 * Status. The two open functions build the object step by step and hand it out only when every
 * step worked, so a caller never holds a half-prepared one. A writable connection has all its
 * statements; a read-only one has at most the select, and that difference is what writable()
 * tests. Reads use the select or a full scan, and writes go through commit, which wraps them in
 * one transaction. The statements are shared and the connection is opened without SQLite's own
 * mutex, so threads must not use one object at the same time.
 */
#include "engine/io/SaveFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

SaveFile::Fault classify(int code) {
  // The low byte is the primary code; extended codes add detail above it. SQLITE_BUSY_SNAPSHOT,
  // 517, is 2 * 256 + 5, and 517 & 0xff gives 5, SQLITE_BUSY.
  switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return SaveFile::Fault::None;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return SaveFile::Fault::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return SaveFile::Fault::Locked;
    default:
      return SaveFile::Fault::Other;
  }
}

// `file` as a URI that opens it as a file nobody changes: the way to read a store kept with a
// write-ahead log in a folder where the log's companions cannot be made.
std::string immutableUri(const std::filesystem::path& file) {
  std::error_code ec;
  const std::string path = std::filesystem::absolute(file, ec).string();
  std::string uri = "file:";
  for (const char c : path) {
    // Unsigned, so that bytes above 127 format as two hex digits. A space becomes %20; a '?' or
    // '#' left as it is would end the path part of the URI.
    const auto u = static_cast<unsigned char>(c);
    const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                       std::strchr("/-._~", c) != nullptr;
    uri += plain ? std::string(1, c) : fmt::format("%{:02X}", u);
  }
  return uri + "?immutable=1";
}

SaveFile::Value valueAt(sqlite3_stmt* s, int ival, int sval) {
  // The type of the text column decides: a stored empty string is still text, and only NULL there
  // means an integer. The byte count keeps any zero bytes inside the text.
  if (sqlite3_column_type(s, sval) == SQLITE_TEXT)
    return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, sval)),
                       static_cast<size_t>(sqlite3_column_bytes(s, sval)));
  return static_cast<int>(sqlite3_column_int64(s, ival));
}

// Reads rows (key, ival, sval) into `rows` until the end or the first fault; true at the end.
bool scan(sqlite3* db, const char* sql, std::map<std::string, SaveFile::Value, std::less<>>& rows) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    return false;
  }
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    // emplace keeps an entry that is already there, so a second scan into the same map only adds
    // what the first one missed.
    if (key) rows.emplace(key, valueAt(s, 1, 2));
  }
  sqlite3_finalize(s);
  return rc == SQLITE_DONE;
}

}  // namespace

SaveFile::~SaveFile() {
  // Statements must go before the connection, because sqlite3_close refuses to close while any is
  // left. Finalizing a null one does nothing, so this also cleans up after an open that failed
  // halfway.
  for (sqlite3_stmt* s : {select_, upsert_, remove_, clear_, begin_, commit_, rollback_}) sqlite3_finalize(s);
  sqlite3_close(db_);
}

SaveFile::Status SaveFile::fault(int code) const {
  // The message belongs to the latest call on the connection, so this must run before another call
  // replaces it. Without a connection, the general text for the code is used.
  return {classify(code), db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code)};
}

SaveFile::Status SaveFile::run(const char* sql) {
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? Status{} : fault(rc);
}

// Runs a statement that answers one row and gives back the row's first column as text.
SaveFile::Status SaveFile::firstText(const char* sql, std::string& text) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  // The status is taken before finalize. A statement that gives no row counts as ok too, since
  // classify sees no fault in SQLITE_DONE, and `text` then keeps its old content.
  const Status status = rc == SQLITE_ROW ? Status{} : fault(rc);
  if (rc == SQLITE_ROW && sqlite3_column_text(s, 0)) text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  sqlite3_finalize(s);
  return status;
}

SaveFile::Status SaveFile::prepareReading() {
  const int rc = sqlite3_prepare_v2(db_, "SELECT ival, sval FROM prefs WHERE key = ?1", -1, &select_, nullptr);
  return rc == SQLITE_OK ? Status{} : fault(rc);
}

SaveFile::Status SaveFile::prepareWriting() {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&upsert_,
       "INSERT INTO prefs (key, ival, sval) VALUES (?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET ival = excluded.ival, sval = excluded.sval"},
      {&remove_, "DELETE FROM prefs WHERE key = ?1"},
      {&clear_, "DELETE FROM prefs"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  // Preparing checks that the table exists, so this must come after it was created. On a failure
  // the statements made so far are left to the destructor.
  for (const auto& [s, sql] : statements)
    if (const int rc = sqlite3_prepare_v2(db_, sql, -1, s, nullptr); rc != SQLITE_OK) return fault(rc);
  return {};
}

std::unique_ptr<SaveFile> SaveFile::openWritable(const std::string& name, std::chrono::milliseconds lockWait,
                                                 Status& status) {
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Wrapped before the result is checked: SQLite usually gives a handle even when opening fails,
  // and it must be closed as well.
  std::unique_ptr<SaveFile> f(new SaveFile(db));
  if (rc != SQLITE_OK) {
    status = f->fault(rc);
    return nullptr;
  }
  f->setLockWait(lockWait);
  std::string journal, check;
  status = f->firstText("PRAGMA journal_mode=WAL", journal);
  // SQLite may quietly open a write-protected file read-only although writing was asked for, so
  // success above does not prove that it can be written.
  if (status.ok() && sqlite3_db_readonly(db, "main") == 1) status = {Fault::Other, "the file is read-only"};
  // A store in memory answers "memory", which is accepted.
  if (status.ok() && journal != "wal" && journal != "memory")
    status = {Fault::Other, fmt::format("the file cannot keep a write-ahead log (its journal stays '{}')", journal)};
  if (status.ok()) status = f->run("PRAGMA synchronous=NORMAL");
  if (status.ok())
    status = f->run(
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, ival INTEGER, sval TEXT) "
        "WITHOUT ROWID");
  // A file can open and still hold damaged pages; look once.
  if (status.ok()) status = f->firstText("PRAGMA quick_check", check);
  if (status.ok() && check != "ok") {
    std::replace(check.begin(), check.end(), '\n', ' ');  // its report may run over several lines
    status = {Fault::Damaged, check};
  }
  if (status.ok()) status = f->prepareReading();
  if (status.ok()) status = f->prepareWriting();
  if (!status.ok()) return nullptr;
  return f;
}

std::unique_ptr<SaveFile> SaveFile::openReadOnly(const std::filesystem::path& file, std::chrono::milliseconds lockWait,
                                                 Status& status) {
  // The first pass opens the file normally. Only if that fails with Fault::Other does the second
  // open it as immutable, which needs neither locks nor log companions.
  for (const bool immutable : {false, true}) {
    sqlite3* db = nullptr;
    const std::string name = immutable ? immutableUri(file) : file.string();
    const int rc = sqlite3_open_v2(
        name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | (immutable ? SQLITE_OPEN_URI : 0), nullptr);
    std::unique_ptr<SaveFile> f(new SaveFile(db));
    std::string tables;
    status = rc == SQLITE_OK ? Status{} : f->fault(rc);
    if (status.ok()) {
      f->setLockWait(lockWait);
      // Counting always gives a row, "0" or "1", so a missing table is told apart from a fault,
      // and the query makes SQLite really read the file.
      status = f->firstText("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", tables);
    }
    // Without the table select_ stays null, and get() and all() then answer as for an empty store.
    if (status.ok() && tables != "0") status = f->prepareReading();
    if (status.ok()) return f;
    // A file that is locked (someone writes it) or damaged is not read as one nobody changes.
    if (status.fault != Fault::Other) break;
  }
  return nullptr;
}

void SaveFile::setLockWait(std::chrono::milliseconds wait) {
  // A wait of 0 turns waiting off: a locked file is reported at once.
  sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
}

std::optional<SaveFile::Value> SaveFile::get(std::string_view key) const {
  if (!select_) return std::nullopt;
  sqlite3_reset(select_);
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  std::optional<Value> out;
  // Columns count from 0 and here are ival, sval; in scan the key comes first, so there they are 1
  // and 2.
  if (sqlite3_step(select_) == SQLITE_ROW) out = valueAt(select_, 0, 1);
  // Ends the read. A statement left on its row would keep its read transaction open and could not
  // be bound again.
  sqlite3_reset(select_);
  return out;
}

std::vector<SaveFile::Entry> SaveFile::all() const {
  std::map<std::string, Value, std::less<>> rows;
  // With keys 1 to 9 and damage around 5, the ascending scan may give 1 to 4 and stop, and the
  // descending one adds 9 down to 6. The map puts them back in order.
  if (select_ && !scan(db_, "SELECT key, ival, sval FROM prefs ORDER BY key", rows))
    scan(db_, "SELECT key, ival, sval FROM prefs ORDER BY key DESC", rows);  // what lies beyond the damage
  std::vector<Entry> out;
  out.reserve(rows.size());
  for (auto& [key, value] : rows) out.push_back({key, std::move(value)});
  return out;
}

SaveFile::Status SaveFile::step(sqlite3_stmt* s) {
  const int rc = sqlite3_step(s);
  const Status status = rc == SQLITE_DONE || rc == SQLITE_ROW ? Status{} : fault(rc);
  // Makes the statement ready for its next binding. The status is taken first, while the error
  // message is still that of the step.
  sqlite3_reset(s);
  return status;
}

SaveFile::Status SaveFile::commit(bool clearFirst, const Changes& changes) {
  if (!writable()) return {Fault::Other, "the file is open only to read"};
  // BEGIN IMMEDIATE takes the write lock at once, so a lock held elsewhere is met here, before
  // anything has changed.
  Status status = step(begin_);
  if (!status.ok()) return status;
  if (clearFirst) status = step(clear_);
  // The first failure ends the loop, and the rollback below undoes the clear and the changes made
  // before it.
  for (auto it = changes.begin(); status.ok() && it != changes.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* s = value ? upsert_ : remove_;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value && std::holds_alternative<int>(*value)) {
      sqlite3_bind_int64(s, 2, std::get<int>(*value));
      // The other column is always set to NULL, so a key that changes from 5 to "x" ends with no
      // integer and the text, and valueAt reads the right type.
      sqlite3_bind_null(s, 3);
    } else if (value) {
      const auto& text = std::get<std::string>(*value);
      sqlite3_bind_null(s, 2);
      sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    status = step(s);
  }
  if (status.ok()) status = step(commit_);
  // The rollback's own result is dropped, so the caller gets the reason of the step that failed.
  if (!status.ok()) step(rollback_);  // a no-op when the store rolled back already
  return status;
}

}  // namespace engine
