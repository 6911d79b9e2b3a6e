#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Picture.h"

namespace engine {

// Content shipped with the game, addressed by paths relative to one asset root and written without
// extension ("Data/EN Data", "Flags/fr"). A path from content can never reach outside the root:
// absolute paths, "..", backslashes and the like are refused with a log line, and so is a path that
// leaves the root through a link.
class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // The whole text of "<path>.txt", or nothing.
  std::optional<std::string> text(std::string_view path);
  // The picture at "<path>.png" (or .jpg), or null. The same path always gives the same object.
  Picture* picture(std::string_view path);
  // A picture made in code, kept under a name of its own so that it too has one identity.
  Picture* addPicture(std::string name, int width, int height, std::vector<uint8_t> rgba);

  // The file for `path` with the first extension that exists, or nothing (refused paths included).
  std::optional<std::filesystem::path> locate(std::string_view path, std::initializer_list<std::string_view> extensions) const;
  // True when `path` is a plain relative path that stays under the root.
  static bool isSafeRelative(std::string_view path);

 private:
  std::filesystem::path root_;
  std::filesystem::path canonicalRoot_;
  std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
};

}  // namespace engine
