#include "engine/io/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string stamp() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Moves the store file and its WAL companions aside under one fresh name.
std::filesystem::path moveAside(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  fs::path target = file;
  target += ".damaged-" + stamp();
  for (int n = 1; fs::exists(target); ++n) {
    target = file;
    target += ".damaged-" + stamp() + "-" + std::to_string(n);
  }
  std::error_code ec;
  fs::rename(file, target, ec);
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = file;
    side += suffix;
    if (!fs::exists(side)) continue;
    fs::path sideTarget = target;
    sideTarget += suffix;
    fs::rename(side, sideTarget, ec);
  }
  return target;
}

}  // namespace

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) {
    open(":memory:");
    return;
  }
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (open(file_.string())) return;
  close();
  if (std::filesystem::exists(file_)) {
    setAside_ = moveAside(file_);
    Log::error("The save file {} could not be read; it was kept as {} and a new save was started", file_.string(),
               setAside_.string());
    if (open(file_.string())) return;
    close();
  }
  Log::error("The save file {} cannot be opened; progress of this run is kept in memory only", file_.string());
  open(":memory:");
}

Prefs::~Prefs() { close(); }

bool Prefs::open(const std::string& name) {
  if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK)
    return false;
  sqlite3_busy_timeout(db_, 2000);
  if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=NORMAL")) return false;
  if (!exec(db_,
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
            "ival INTEGER, sval TEXT) WITHOUT ROWID"))
    return false;
  // A file can open and still hold damaged pages; look once at start-up.
  sqlite3_stmt* check = nullptr;
  bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW &&
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!ok) return false;
  return sqlite3_prepare_v2(db_, "SELECT ival, sval FROM prefs WHERE key = ?1", -1, &select_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_,
                            "INSERT INTO prefs (key, ival, sval) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET ival = excluded.ival, sval = excluded.sval",
                            -1, &upsert_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) == SQLITE_OK;
}

void Prefs::close() {
  for (sqlite3_stmt** s : {&select_, &upsert_, &remove_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

std::optional<Prefs::Value> Prefs::get(std::string_view key) const {
  sqlite3_reset(select_);
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  std::optional<Value> out;
  if (sqlite3_step(select_) == SQLITE_ROW) {
    if (sqlite3_column_type(select_, 1) == SQLITE_TEXT) {
      out = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select_, 1)),
                        static_cast<size_t>(sqlite3_column_bytes(select_, 1)));
    } else {
      out = static_cast<int>(sqlite3_column_int64(select_, 0));
    }
  }
  sqlite3_reset(select_);
  return out;
}

bool Prefs::hasKey(std::string_view key) const { return get(key).has_value(); }

int Prefs::getInt(std::string_view key, int fallback) const {
  auto v = get(key);
  if (v && std::holds_alternative<int>(*v)) return std::get<int>(*v);
  return fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
  auto v = get(key);
  if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
  return std::string(fallback);
}

void Prefs::write(std::string_view key, const Value& v) {
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (std::holds_alternative<int>(v)) {
    sqlite3_bind_int64(upsert_, 2, std::get<int>(v));
    sqlite3_bind_null(upsert_, 3);
  } else {
    const auto& s = std::get<std::string>(v);
    sqlite3_bind_null(upsert_, 2);
    sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
  if (sqlite3_step(upsert_) != SQLITE_DONE) {
    ++failedWrites_;
    Log::error("Saving '{}' failed: {}", key, sqlite3_errmsg(db_));
  } else if (afterWrite_) {
    afterWrite_();
  }
  sqlite3_reset(upsert_);
}

void Prefs::setInt(std::string_view key, int value) { write(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

void Prefs::deleteKey(std::string_view key) {
  sqlite3_reset(remove_);
  sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(remove_) != SQLITE_DONE) {
    ++failedWrites_;
    Log::error("Deleting '{}' failed: {}", key, sqlite3_errmsg(db_));
  } else if (afterWrite_) {
    afterWrite_();
  }
  sqlite3_reset(remove_);
}

void Prefs::deleteAll() {
  if (!exec(db_, "DELETE FROM prefs")) {
    ++failedWrites_;
    Log::error("Clearing the save failed: {}", sqlite3_errmsg(db_));
  } else if (afterWrite_) {
    afterWrite_();
  }
}

std::vector<Prefs::Entry> Prefs::all() const {
  std::vector<Entry> out;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, ival, sval FROM prefs ORDER BY key", -1, &s, nullptr) != SQLITE_OK)
    return out;
  while (sqlite3_step(s) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    if (sqlite3_column_type(s, 2) == SQLITE_TEXT) {
      out.push_back({std::move(key), std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)))});
    } else {
      out.push_back({std::move(key), static_cast<int>(sqlite3_column_int64(s, 1))});
    }
  }
  sqlite3_finalize(s);
  return out;
}

}  // namespace engine
