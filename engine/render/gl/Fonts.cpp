#include "engine/render/gl/Fonts.h"

#include "engine/core/Log.h"

namespace engine::gl {
namespace {

const char* kSystemFonts = "/usr/share/fonts/truetype/noto";
// Opened at this size, then resized per label.
constexpr int kOpenSize = 32;

}  // namespace

Fonts::Fonts(const std::filesystem::path& assetRoot) : assetRoot_(assetRoot) {
  if (TTF_Init() != 0) {
    Log::error("Text cannot be drawn: {}", TTF_GetError());
    return;
  }
  ready_ = true;
  regular_ = open("NotoSans-Regular.ttf", regularFile_);
  bold_ = open("NotoSans-Bold.ttf", boldFile_);
  if (!regular_ && !bold_)
    Log::error("No font found in {}/fonts or {}: text is not drawn", assetRoot_.string(), kSystemFonts);
}

Fonts::~Fonts() {
  if (regular_) TTF_CloseFont(regular_);
  if (bold_) TTF_CloseFont(bold_);
  if (ready_) TTF_Quit();
}

TTF_Font* Fonts::open(const char* fileName, std::filesystem::path& found) const {
  for (const std::filesystem::path& dir : {assetRoot_ / "fonts", std::filesystem::path(kSystemFonts)}) {
    const std::filesystem::path file = dir / fileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    if (TTF_Font* f = TTF_OpenFont(file.c_str(), kOpenSize)) {
      found = file;
      return f;
    }
    Log::warning("The font {} cannot be opened: {}", file.string(), TTF_GetError());
  }
  return nullptr;
}

TTF_Font* Fonts::get(bool bold, int pixels) {
  TTF_Font* f = bold && bold_ ? bold_ : (regular_ ? regular_ : bold_);
  if (!f) return nullptr;
  if (TTF_SetFontSize(f, std::max(pixels, 1)) != 0) return nullptr;
  return f;
}

}  // namespace engine::gl
