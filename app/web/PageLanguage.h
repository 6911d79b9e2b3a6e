#pragma once
#include <optional>

#include "game/content/LocalLanguage.h"

// Tells the page the game's language whenever it changes (Module.onLanguage in page.js): the page then
// fetches that language's neighbour maps, which are not part of its main data, and starts with them
// on the next visit.
class PageLanguage {
 public:
  // Once a frame.
  void update();

 private:
  std::optional<atlas::LocalLanguage> told_;
};
