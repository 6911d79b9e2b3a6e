/*
 * Keeps key-value changes in an overlay of unsaved changes on top of a SaveFile connection, and
 * carries them to disk as soon as the file takes them. Each set or delete lands in the overlay
 * first, then a save commits the whole overlay in one transaction and empties it on success. Reads
 * look in the overlay before the store, so a change is visible whether or not it was written. The
 * constructor picks the mode, and a later failed or successful save moves it between File and
 * ReadOnly. A pending deleteAll is a flag that hides the store and is committed ahead of the
 * overlay.
 */
#include "engine/io/Prefs.h"

#include <ctime>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
using std::chrono::milliseconds;

namespace {

// A lock held by another program is waited for this many times before the file is played read-only.
constexpr int kOpenTries = 3;
// While the file does not take writes, a change tries it again at most this often, without waiting.
constexpr auto kRetryEvery = std::chrono::seconds(1);

// Local time to the second, 15 characters long, so it fits the buffer with its end mark. Two calls
// in one second give the same text, which is why moveAside also counts.
std::string stamp() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Moves the store file and its WAL companions aside under one fresh name, which it gives back; empty,
// with `why`, when the file stays where it is. A companion that cannot go along is removed: left beside
// a fresh store, the store would take it for its own log.
fs::path moveAside(const fs::path& file, std::string& why) {
  fs::path target = file;
  target += ".damaged-" + stamp();
  std::error_code ec;
  // A rename may silently replace an existing file, so a free name is looked for first: when the
  // plain stamped name is taken, "-1" is added, then "-2" and so on.
  for (int n = 1; fs::exists(target, ec); ++n) {
    target = file;
    target += ".damaged-" + stamp() + "-" + std::to_string(n);
  }
  // The main file goes first. If it cannot move, the companions have not been touched and still
  // belong to it.
  fs::rename(file, target, ec);
  if (ec) {
    why = ec.message();
    return {};
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = file;
    side += suffix;
    if (!fs::exists(side, ec)) continue;
    // SQLite finds a log by adding the suffix to the database name, so the moved log must carry
    // the full new name to stay usable with the moved file.
    fs::path sideTarget = target;
    sideTarget += suffix;
    fs::rename(side, sideTarget, ec);
    if (ec) fs::remove(side, ec);
    // Here `why` is set although a target is returned: the file did move, but a companion is still
    // in the way. The caller must check both before it makes a fresh store.
    if (fs::exists(side, ec)) why = side.filename().string() + " could not be moved along";
  }
  return target;
}

}  // namespace

Prefs::Prefs(fs::path file, milliseconds lockWait) : file_(std::move(file)), lockWait_(lockWait) {
  if (file_.empty()) {
    // mode_ keeps its initial Memory, so save() commits straight into this store and never looks
    // for a file.
    SaveFile::Status status;
    store_ = SaveFile::openWritable(":memory:", lockWait_, status);
    return;
  }
  open();
}

Prefs::~Prefs() {
  if (mode_ == Mode::ReadOnly && !save(lockWait_))
    Log::error("{} changes of this run could not be saved to {}", unsaved(), file_.string());
}

void Prefs::open() {
  std::error_code ec;
  // A failure here is not reported on its own: the open below then fails too and brings the
  // reason.
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  SaveFile::Status status;
  for (int i = 0; i < kOpenTries; ++i) {
    store_ = SaveFile::openWritable(file_.string(), lockWait_, status);
    if (store_) {
      mode_ = Mode::File;
      return;
    }
    // Only a lock can go away by waiting. Any other fault would come back the same, so it ends the
    // tries at once.
    if (status.fault != SaveFile::Fault::Locked) break;
  }
  if (status.fault == SaveFile::Fault::Damaged)
    startOverFrom(status);
  else
    playReadOnly(status);
}

void Prefs::startOverFrom(const SaveFile::Status& damage) {
  store_.reset();
  SaveFile::Status status;
  std::vector<Entry> kept;
  // `old` lives only inside this if statement, so its connection is closed before the file is
  // renamed.
  if (auto old = SaveFile::openReadOnly(file_, lockWait_, status)) kept = old->all();
  std::string why;
  setAside_ = moveAside(file_, why);
  // A fresh store is made only when the old file and its companions are all out of the way;
  // otherwise the run goes to memory.
  if (!setAside_.empty() && why.empty()) {
    store_ = SaveFile::openWritable(file_.string(), lockWait_, status);
    if (!store_) why = status.reason;
  }
  // The mode must be settled before the next line fills store_ with a memory store, or a failed
  // open would pass for File.
  mode_ = store_ ? Mode::File : Mode::Memory;
  if (!store_) store_ = SaveFile::openWritable(":memory:", lockWait_, status);
  // The rescued entries become ordinary unsaved changes, so one save writes them all. Moving out
  // of the elements leaves kept.size() intact for the log lines below.
  for (Entry& e : kept) unsaved_.emplace(std::move(e.key), std::move(e.value));

  if (setAside_.empty())
    Log::error(
        "The save file {} is damaged ({}) and could not be set aside ({}): it is left as it is, and this run plays "
        "on in memory from the {} entries that could still be read",
        file_.string(), damage.reason, why, kept.size());
  else if (mode_ == Mode::Memory)
    Log::error(
        "The save file {} is damaged ({}): it was kept as {}, but no new save can be made there ({}); this run "
        "plays on in memory from the {} entries that could still be read",
        file_.string(), damage.reason, setAside_.string(), why, kept.size());
  else
    Log::error(
        "The save file {} is damaged ({}): it was kept as {}, and a new save was started with the {} entries that "
        "could still be read",
        file_.string(), damage.reason, setAside_.string(), kept.size());
  // If this commit fails in File mode, save() turns to ReadOnly and the rescued entries stay in
  // unsaved_ for later tries.
  save(lockWait_);
}

void Prefs::playReadOnly(const SaveFile::Status& why) {
  std::error_code ec;
  // With no file yet, for example in a folder that takes no writes, store_ stays null: reads give
  // fallbacks, and save() keeps trying to make the file.
  const bool exists = fs::exists(file_, ec);
  SaveFile::Status read;
  if (exists) store_ = SaveFile::openReadOnly(file_, lockWait_, read);
  // Opening to write may have failed for another reason and hidden the damage, which shows only
  // now.
  if (exists && !store_ && read.fault == SaveFile::Fault::Damaged) {
    startOverFrom(read);
    return;
  }
  if (exists && !store_) {
    mode_ = Mode::Memory;
    store_ = SaveFile::openWritable(":memory:", lockWait_, read);
    Log::error(
        "The save file {} can be neither written ({}) nor read: it is left as it is, and the progress of this run "
        "is kept in memory only",
        file_.string(), why.reason);
    return;
  }
  mode_ = Mode::ReadOnly;
  // Opening just failed, so this counts as a try: changes made within the next second are kept
  // without touching the file.
  lastTry_ = std::chrono::steady_clock::now();
  Log::error(
      "The save file {} cannot be written ({}): the game plays on with {}, and changes are kept in memory until it "
      "can be written",
      file_.string(), why.reason, exists ? "the progress read from it" : "no saved progress");
}

bool Prefs::save(milliseconds lockWait) {
  if (unsaved_.empty() && !clearFirst_) return true;
  if (mode_ == Mode::ReadOnly) {
    lastTry_ = std::chrono::steady_clock::now();
    // A connection that could write before a failed commit is used again. One opened read-only, or
    // none, must be replaced, and the old one goes on serving reads until the new one is open.
    if (!store_ || !store_->writable()) {
      SaveFile::Status status;
      auto writable = SaveFile::openWritable(file_.string(), lockWait, status);
      if (!writable) return false;
      store_ = std::move(writable);
    }
  }
  if (!store_) return false;
  store_->setLockWait(lockWait);
  const SaveFile::Status status = store_->commit(clearFirst_, unsaved_);
  // A retry from saveOrKeep uses a wait of 0. Without this line a connection opened that way would
  // keep it for later saves.
  store_->setLockWait(lockWait_);
  if (!status.ok()) {
    if (mode_ == Mode::File) {
      mode_ = Mode::ReadOnly;
      lastTry_ = std::chrono::steady_clock::now();
      Log::error("The save file {} does not take writes ({}): changes are kept in memory until it does", file_.string(),
                 status.reason);
    }
    return false;
  }
  if (mode_ == Mode::ReadOnly) {
    // Logged before the clearing below, after which unsaved() would give 0.
    Log::info("The save file {} takes writes again: the {} changes kept in memory are saved", file_.string(),
              unsaved());
    mode_ = Mode::File;
  }
  unsaved_.clear();
  clearFirst_ = false;
  return true;
}

bool Prefs::flush() { return save(lockWait_); }

void Prefs::change(std::string_view key, std::optional<Value> value) {
  // A later change to a key replaces the waiting one: setting 1 and then 2 leaves one entry
  // holding 2. A delete is stored as an entry without a value, so that it can hide what the file
  // still holds.
  if (auto it = unsaved_.find(key); it != unsaved_.end())
    it->second = std::move(value);
  else
    unsaved_.emplace(std::string(key), std::move(value));
  saveOrKeep();
}

void Prefs::saveOrKeep() {
  if (mode_ != Mode::ReadOnly)
    save(lockWait_);
  else if (std::chrono::steady_clock::now() - lastTry_ >= kRetryEvery)
    save(milliseconds(0));
  // Counts calls, not entries: a change kept because the last try was under a second ago counts as
  // well.
  if (unsaved() > 0) ++failedWrites_;
}

std::optional<Prefs::Value> Prefs::get(std::string_view key) const {
  // An entry without a value is a waiting delete, and returning it as it is reports the key as
  // missing even if the store has it.
  if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
  if (clearFirst_ || !store_) return std::nullopt;
  return store_->get(key);
}

bool Prefs::hasKey(std::string_view key) const { return get(key).has_value(); }

int Prefs::getInt(std::string_view key, int fallback) const {
  auto v = get(key);
  // The type is checked first because std::get throws when the variant holds the other one.
  if (v && std::holds_alternative<int>(*v)) return std::get<int>(*v);
  return fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
  auto v = get(key);
  if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
  return std::string(fallback);
}

void Prefs::setInt(std::string_view key, int value) { change(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) { change(key, std::string(value)); }
void Prefs::deleteKey(std::string_view key) { change(key, std::nullopt); }

void Prefs::deleteAll() {
  // Earlier changes would be wiped by the clear anyway. Changes made after this one collect in
  // unsaved_ and are written after it.
  unsaved_.clear();
  clearFirst_ = true;
  saveOrKeep();
}

std::vector<Prefs::Entry> Prefs::all() const {
  std::map<std::string, Value, std::less<>> merged;
  if (!clearFirst_ && store_)
    for (Entry& e : store_->all()) merged.emplace(std::move(e.key), std::move(e.value));
  // The overlay wins: a store with a=1, b=2 and waiting changes a=5, b deleted, c=3 gives a=5,
  // c=3.
  for (const auto& [key, value] : unsaved_) {
    if (value)
      merged.insert_or_assign(key, *value);
    else
      merged.erase(key);
  }
  std::vector<Entry> out;
  out.reserve(merged.size());
  for (auto& [key, value] : merged) out.push_back({key, std::move(value)});
  return out;
}

}  // namespace engine
