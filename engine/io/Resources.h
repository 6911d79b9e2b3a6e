#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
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
  // The parsed "<path>.json", or nothing; a file that is not valid JSON is logged with the parser's
  // message (line and column).
  std::optional<nlohmann::json> json(std::string_view path);
  // The picture at "<path>.png" (or .jpg), or null. The same path always gives the same object.
  Picture* picture(std::string_view path);
  // A picture made in code, kept under a name of its own so that it too has one identity.
  Picture* addPicture(std::string name, int width, int height, std::vector<uint8_t> rgba);
  // The sound at "<path>.ogg" (or .wav), or null. The same path always gives the same object.
  AudioClip* audioClip(std::string_view path);

  // The file for `path` with the first extension that exists, or nothing (refused paths included).
  std::optional<std::filesystem::path> locate(std::string_view path,
                                              std::initializer_list<std::string_view> extensions) const;
  // True when `path` is a plain relative path that stays under the root.
  static bool isSafeRelative(std::string_view path);

 private:
  std::optional<std::string> read(std::string_view path, std::string_view extension) const;
  std::filesystem::path root_;
  bool insideRoot(const std::filesystem::path& file) const;
  std::filesystem::path canonicalRoot_;
  mutable std::map<std::string, bool, std::less<>> folderInside_;
  std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace engine
