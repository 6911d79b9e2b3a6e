#pragma once

namespace engine {

class Prefs;

// The save in the browser: the store's file lives in the page's file system under /save, which is kept
// in the browser's database (IndexedDB). The page loads it before the game starts (save.pre.js); this
// copies it back after each write and when the page is hidden, so a write survives a reload and a
// closed tab.
class BrowserSave {
 public:
  static constexpr const char* kFolder = "/save";

  // Copies the store to the browser's database after each of its writes.
  static void keep(Prefs& prefs);
  // Copies the save folder to the browser's database now (one copy at a time; a request during a copy
  // makes one more copy after it).
  static void sync();
};

}  // namespace engine
