#pragma once
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/AdService.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PurchaseService.h"

namespace engine {

class Input;
class Prefs;
class Resources;
class Settings;
class AudioBackend;
class EventSystem;
class RenderPipeline;
class Component;

struct EngineConfig {
  std::filesystem::path assetRoot = "assets";
  std::filesystem::path prefsFile;     // empty: an in-memory store (tests)
  std::filesystem::path settingsFile;  // empty: settings.toml under the asset root
  uint64_t seed = 1;
  glm::ivec2 screenSize{1080, 1920};
  std::unique_ptr<AudioBackend> audio;          // null: the silent backend that records every call
  std::unique_ptr<AdService> ads;               // null: a service that never has an ad to show
  std::unique_ptr<PurchaseService> purchases;   // null: a test store without products (it never starts)
  std::unique_ptr<AnalyticsService> analytics;  // null: analytics kept in memory only
  std::unique_ptr<HttpClient> http;             // null: the libcurl client
};

// The engine: every service a scene needs, and the frame.
//
// The order inside one frame (step), always the same:
//   1. time advances by the frame's duration;
//   2. input: queued pointer, key and text events are handed to the user interface (hit-testing,
//      pressed/released/tap handlers, text fields); then the platform services raise their due
//      events: the app's pause or return from the background, ads, purchases, finished HTTP exchanges;
//   3. start: every component that is active and has not started yet, in creation order;
//   4. update: every started, active component, in creation order;
//   5. routines: every routine whose wait is over, in the order the routines were started;
//   6. lateUpdate: every started, active component, in creation order (animations advance here);
//   7. audio: delayed plays that are due begin;
//   8. destruction: objects destroyed during the frame go, children with them;
//   9. scene loads: a load asked for during the frame happens; background loads move on.
// A component's created hook runs once its object is fully set up: at the end of the scene build that
// made it, at the end of the copy that made it, or at once when it is added during play.
class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  Random& random() { return random_; }
  Clock& clock() { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  SceneManager& scenes() { return *scenes_; }
  Input& input() { return *input_; }
  Prefs& prefs() { return *prefs_; }
  Resources& resources() { return *resources_; }
  Settings& settings() { return *settings_; }
  AudioBackend& audio() { return *audio_; }
  AdService& ads() { return *ads_; }
  PurchaseService& purchases() { return *purchases_; }
  AnalyticsService& analytics() { return *analytics_; }
  HttpClient& http() { return *http_; }
  AppLifecycle& lifecycle() { return lifecycle_; }
  EventSystem& events() { return *events_; }
  RenderPipeline& pipeline() { return *pipeline_; }

  glm::ivec2 screenSize() const { return screen_; }
  void setScreenSize(glm::ivec2 size) { screen_ = size; }

  // Runs one frame of `seconds`.
  void step(float seconds);

  // A copy of `original` and its children under `parent` (null: a root of the loaded scene).
  Object& instantiate(const Object& original, Object* parent = nullptr);
  // An object by its path from a scene root: the loaded scene first, then the survivors.
  Object* find(std::string_view path) const;
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;
  // The first live component, in creation order, whose typeName() is `name`.
  Component* findInspectable(std::string_view name) const;
  template <class T>
  T* findComponent() const {
    for (Component* c : components_)
      if (c && !c->object().destroyPending())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  // Root objects: the survivors, then the loaded scene.
  std::vector<Object*> roots() const;

  // Moves on whenever an object's active flag or parent changes; `activated` when something may have
  // become active (components waiting to start are then looked at again).
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  void hierarchyChanged(bool activated) {
    ++hierarchyVersion_;
    if (activated) startsDirty_ = true;
  }

  // Between begin and end, created hooks wait; the outermost end runs them in creation order.
  void beginBuild() { ++building_; }
  void endBuild();

 private:
  friend class Object;
  friend class SceneManager;
  void registerComponent(Component* c);
  void queueDestroy(Object* o);
  void destroyScene(Scene& scene);
  void destroyTree(Object& o);
  void unregisterTree(Object& o);
  void runCreated();
  void runStarts();
  void destroyQueued();
  void compactComponents();

  Time time_;
  Random random_;
  Clock clock_;
  RoutineScheduler routines_;
  glm::ivec2 screen_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<AudioBackend> audio_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<PurchaseService> purchases_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<HttpClient> http_;
  AppLifecycle lifecycle_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<RenderPipeline> pipeline_;
  std::unique_ptr<SceneManager> scenes_;

  std::vector<Component*> components_;  // creation order; null where a component has gone
  // The components whose update and lateUpdate still run (creation order); one that turns out not to
  // override them, or goes, leaves its list.
  std::vector<Component*> updaters_, lateUpdaters_;
  std::vector<Component*> awaitingCreated_;
  std::vector<Component*> awaitingStart_;
  std::vector<Object*> destroyQueue_;
  std::vector<Component*> startLater_;
  bool componentsDirty_ = false;
  bool startsDirty_ = true;
  uint64_t hierarchyVersion_ = 1;
  int building_ = 0;
};

}  // namespace engine
