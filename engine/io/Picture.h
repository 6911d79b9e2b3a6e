#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// A picture resource. Its pixels are read from the file the first time something needs them (the
// renderer), so a headless run never decodes a picture it does not draw.
class Picture {
 public:
  Picture(std::string path, std::filesystem::path file) : path_(std::move(path)), file_(std::move(file)) {}
  Picture(std::string name, int width, int height, std::vector<uint8_t> rgba);

  const std::string& path() const { return path_; }
  int width() const;
  int height() const;
  // RGBA, 8 bits a channel, rows from the top; empty when the file cannot be decoded.
  const std::vector<uint8_t>& pixels() const;

  // A slot for the renderer to keep its texture in.
  mutable uint32_t gpuTexture = 0;

 private:
  void decode() const;
  void readSize() const;
  std::string path_;
  std::filesystem::path file_;
  mutable int width_ = -1, height_ = -1;
  mutable bool decoded_ = false;
  mutable std::vector<uint8_t> pixels_;
};

}  // namespace engine
