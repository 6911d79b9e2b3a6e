#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Object;

// One loaded scene: its root objects, in creation order. The objects kept across loads live in a scene
// of their own (the survivors).
class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Engine& engine() const { return *engine_; }

  // A new root object of this scene.
  Object& create(std::string name);
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
  Object* findRoot(std::string_view name) const;

  // The screen only drifts while nobody touches it (a menu): the frame loop may draw it at its calm
  // rate once it has been left alone for a while.
  bool calm() const { return calm_; }
  void setCalm(bool calm) { calm_ = calm; }

 private:
  friend class Object;
  friend class Engine;
  friend class SceneManager;
  std::unique_ptr<Object> takeRoot(const Object& o);
  void adoptRoot(std::unique_ptr<Object> o);

  Engine* engine_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<Object>> roots_;
  bool calm_ = false;
};

}  // namespace engine
