/*
 * Turns content paths without extension into files under one root and hands out text, JSON,
 * pictures and sounds. Every file look-up goes through locate, which checks the path's spelling,
 * tries the extensions in order and then checks where the file really lies. Text and JSON are read
 * anew at each call, while pictures and sounds are made once and kept in maps that own them. The
 * pointers given out stay owned by this object, so callers must not delete them or use them after
 * it is gone.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

Resources::Resources(fs::path root) : root_(std::move(root)) {
  std::error_code ec;
  // Links are resolved once here, so that insideRoot compares real locations on both sides.
  canonicalRoot_ = fs::weakly_canonical(fs::absolute(root_, ec), ec);
  if (!fs::is_directory(root_)) Log::error("The asset folder {} does not exist", root_.string());
}

bool Resources::isSafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '~') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  if (path.size() >= 2 && path[1] == ':') return false;  // a drive letter
  size_t start = 0;
  // The bound includes the end so that a trailing slash is caught: in "Data/" the last part starts
  // at 5, the size, is empty, and is refused. "a//b" fails the same way.
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part == ".." || part == "." || part.empty()) return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

bool Resources::insideRoot(const fs::path& file) const {
  // A link inside the folder must not lead out of it. Folders are resolved once each; only a file that
  // is itself a link is resolved on every look-up.
  std::error_code ec;
  auto within = [&](const fs::path& p) {
    const fs::path real = fs::weakly_canonical(fs::absolute(p, ec), ec);
    // Compares whole path components, not characters: with the root /game/assets, a file in
    // /game/assets-old differs at the third name and is outside, though the text begins alike.
    auto [rootEnd, _] = std::mismatch(canonicalRoot_.begin(), canonicalRoot_.end(), real.begin(), real.end());
    return rootEnd == canonicalRoot_.end();
  };
  // The remembered answer covers the folder only, and a link can point anywhere, so it skips the
  // map.
  if (fs::is_symlink(file, ec)) return within(file);
  const std::string folder = file.parent_path().string();
  auto it = folderInside_.find(folder);
  if (it == folderInside_.end()) it = folderInside_.emplace(folder, within(file.parent_path())).first;
  return it->second;
}

std::optional<fs::path> Resources::locate(std::string_view path,
                                          std::initializer_list<std::string_view> extensions) const {
  if (!isSafeRelative(path)) {
    Log::error("Refused the resource path '{}': it must stay inside the asset folder", path);
    return std::nullopt;
  }
  for (std::string_view ext : extensions) {
    // The extension is appended as text, so a dot in the name survives: "v1.2" becomes "v1.2.png",
    // where replacing the extension would give "v1.png".
    fs::path file = root_ / fs::path(std::string(path) + std::string(ext));
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    if (!insideRoot(file)) {
      Log::error("Refused the resource path '{}': it leads outside the asset folder", path);
      // A file that leads outside ends the search; later extensions are not tried.
      return std::nullopt;
    }
    return file;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::read(std::string_view path, std::string_view extension) const {
  auto file = locate(path, {extension});
  if (!file) return std::nullopt;
  // Binary mode keeps line ends as they are in the file. An empty file gives an empty string, not
  // nothing.
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::optional<std::string> Resources::text(std::string_view path) { return read(path, ".txt"); }

std::optional<nlohmann::json> Resources::json(std::string_view path) {
  auto content = read(path, ".json");
  if (!content) return std::nullopt;
  try {
    return nlohmann::json::parse(*content);
  } catch (const nlohmann::json::parse_error& e) {
    Log::error("The file {}.json is not valid JSON: {}", path, e.what());
    return std::nullopt;
  }
}

Picture* Resources::picture(std::string_view path) {
  // The key is the path without extension, in the map that addPicture also fills, so a picture
  // made in code is found before a file of the same name. Misses are not remembered and are looked
  // up again.
  if (auto it = pictures_.find(path); it != pictures_.end()) return it->second.get();
  auto file = locate(path, {".png", ".jpg"});
  if (!file) return nullptr;
  auto pic = std::make_unique<Picture>(std::string(path), *file);
  // Taken before the pointer moves into the map. The object itself does not move, so the address
  // stays good as the map grows.
  Picture* raw = pic.get();
  pictures_.emplace(std::string(path), std::move(pic));
  return raw;
}

AudioClip* Resources::audioClip(std::string_view path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
  // If both files exist, the .ogg one is used.
  auto file = locate(path, {".ogg", ".wav"});
  if (!file) return nullptr;
  auto clip = std::make_unique<AudioClip>(std::string(path), *file);
  AudioClip* raw = clip.get();
  clips_.emplace(std::string(path), std::move(clip));
  return raw;
}

Picture* Resources::addPicture(std::string name, int width, int height, std::vector<uint8_t> rgba) {
  if (auto it = pictures_.find(name); it != pictures_.end()) {
    Log::error("A picture named '{}' exists already; the new one was not added", name);
    // The caller gets the earlier picture, not null, so its size and pixels may differ from those
    // passed in.
    return it->second.get();
  }
  // The name is copied here because it is moved into the map key below.
  auto pic = std::make_unique<Picture>(name, width, height, std::move(rgba));
  Picture* raw = pic.get();
  pictures_[std::move(name)] = std::move(pic);
  return raw;
}

}  // namespace engine
