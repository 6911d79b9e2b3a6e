/*
 * Serves a picture's size and RGBA pixels, either given in memory or read from its file on first
 * demand and then kept.
 */
#include "engine/io/Picture.h"

#include <stb/stb_image.h>

#include "engine/core/Log.h"

namespace engine {

Picture::Picture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : path_(std::move(name)), width_(width), height_(height), decoded_(true), pixels_(std::move(rgba)) {}

void Picture::readSize() const {
  // A negative width means the size is not known yet. Failure stores 0, so the file is not probed
  // again.
  if (width_ >= 0) return;
  int w = 0, h = 0, n = 0;
  if (!stbi_info(file_.c_str(), &w, &h, &n)) {
    w = 0;
    h = 0;
  }
  width_ = w;
  height_ = h;
}

int Picture::width() const {
  readSize();
  return width_;
}

int Picture::height() const {
  readSize();
  return height_;
}

void Picture::decode() const {
  if (decoded_) return;
  // Set before loading, so a failed file is tried and logged once.
  decoded_ = true;
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(file_.c_str(), &w, &h, &n, 4);
  if (!data) {
    Log::error("The picture {} cannot be read: {}", file_.string(), stbi_failure_reason());
    width_ = height_ = 0;
    return;
  }
  width_ = w;
  height_ = h;
  // Widened first: 30000 x 30000 x 4 would overflow an int.
  pixels_.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
}

const std::vector<uint8_t>& Picture::pixels() const {
  decode();
  return pixels_;
}

}  // namespace engine
