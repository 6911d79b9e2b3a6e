#pragma once
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <string>

namespace engine::gl {

// The game's type: Noto Sans regular and bold (every Turkish letter is in it), from the asset folder's
// "fonts", or from Debian's Noto fonts while the game ships none of its own.
class Fonts {
 public:
  explicit Fonts(const std::filesystem::path& assetRoot);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The font at `pixels` pixels a line; null when no font could be opened (logged once).
  TTF_Font* get(bool bold, int pixels);
  // Where the regular face was found; empty when none was.
  const std::filesystem::path& regularFile() const { return regularFile_; }

 private:
  TTF_Font* open(const char* fileName, std::filesystem::path& found) const;
  std::filesystem::path assetRoot_;
  std::filesystem::path regularFile_, boldFile_;
  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;
  bool ready_ = false;
};

}  // namespace engine::gl
