#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"

namespace engine {

class Engine;

// Scene builders registered by name and build index, and the switch from one scene to the next.
// A load asked for in a frame happens at the end of that frame; a background load completes on a
// later frame. Objects kept across loads are carried over untouched.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  struct LoadStatus {
    std::string name;
    bool done = false;
  };

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void add(std::string name, int buildIndex, Builder builder);
  bool has(std::string_view name) const;

  // At the end of this frame. An unknown scene is refused with a log line and answers false.
  bool load(std::string_view name);
  bool load(int buildIndex);
  // Built a few frames later; the status says when it is done. Null for an unknown scene.
  std::shared_ptr<const LoadStatus> loadAsync(std::string_view name);
  // Right now (start-up and tests): the current scene goes, the new one is built.
  bool loadNow(std::string_view name);

  Scene* active() const { return active_.get(); }
  Scene& survivors() const { return *survivors_; }
  bool loadPending() const { return !pending_.empty() || background_ != nullptr; }
  // How many scenes have come in so far: a change means a new scene is on screen.
  uint64_t switches() const { return switches_; }

  // Called by the engine at the end of each frame.
  void endOfFrame();

 private:
  struct Entry {
    std::string name;
    int buildIndex;
    Builder builder;
  };
  const Entry* byName(std::string_view name) const;
  const Entry* byIndex(int index) const;
  void switchTo(const Entry& e);

  // Background loads take this many end-of-frames before the scene appears.
  static constexpr int kBackgroundFrames = 2;

  Engine& engine_;
  std::vector<Entry> entries_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> survivors_;
  std::string pending_;
  std::shared_ptr<LoadStatus> background_;
  int backgroundFramesLeft_ = 0;
  uint64_t switches_ = 0;
};

}  // namespace engine
