/*
 * Replaces the active scene by running a registered builder. load only notes a name and loadAsync
 * only starts a countdown; endOfFrame acts on them, a noted name first, while loadNow switches at
 * once. Each path ends in switchTo.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

// Both scenes exist from the start, so active and survivors have something to return before the
// first load.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "", -1)),
      survivors_(std::make_unique<Scene>(engine, "Survivors", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::add(std::string name, int buildIndex, Builder builder) {
  entries_.push_back({std::move(name), buildIndex, std::move(builder)});
}

// The first entry registered under a name wins. The pointer leads into entries_, so it holds only
// until the next add.
const SceneManager::Entry* SceneManager::byName(std::string_view name) const {
  for (const auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

const SceneManager::Entry* SceneManager::byIndex(int index) const {
  for (const auto& e : entries_)
    if (e.buildIndex == index) return &e;
  return nullptr;
}

bool SceneManager::has(std::string_view name) const { return byName(name) != nullptr; }

bool SceneManager::load(std::string_view name) {
  if (!byName(name)) {
    Log::error("There is no scene named '{}'", name);
    return false;
  }
  // A second load in the same frame overwrites the first.
  pending_ = std::string(name);
  return true;
}

bool SceneManager::load(int buildIndex) {
  const Entry* e = byIndex(buildIndex);
  if (!e) {
    Log::error("There is no scene with build index {}", buildIndex);
    return false;
  }
  pending_ = e->name;
  return true;
}

std::shared_ptr<const SceneManager::LoadStatus> SceneManager::loadAsync(std::string_view name) {
  if (!byName(name)) {
    Log::error("There is no scene named '{}'", name);
    return nullptr;
  }
  // A new request restarts the countdown and drops the previous one, whose status then stays not
  // done.
  background_ = std::make_shared<LoadStatus>();
  background_->name = std::string(name);
  backgroundFramesLeft_ = kBackgroundFrames;
  return background_;
}

bool SceneManager::loadNow(std::string_view name) {
  const Entry* e = byName(name);
  if (!e) {
    Log::error("There is no scene named '{}'", name);
    return false;
  }
  switchTo(*e);
  return true;
}

void SceneManager::switchTo(const Entry& e) {
  // The old scene goes completely (destroyed hooks run, routines end) before the new one is built.
  if (active_) engine_.destroyScene(*active_);
  active_ = std::make_unique<Scene>(engine_, e.name, e.buildIndex);
  ++switches_;
  Log::info("Scene '{}' loaded", e.name);
  engine_.beginBuild();
  e.builder(*active_);
  engine_.endBuild();
}

void SceneManager::endOfFrame() {
  if (!pending_.empty()) {
    // Taken out before the switch, so a load requested by the builder itself stays pending for the
    // next end of frame.
    const std::string name = std::move(pending_);
    pending_.clear();
    background_.reset();  // an immediate load replaces a background one still on its way
    if (const Entry* e = byName(name)) switchTo(*e);
    return;
  }
  // Starting from 2, the first call leaves 1 and the second reaches 0 and switches.
  if (background_ && --backgroundFramesLeft_ <= 0) {
    auto status = std::move(background_);
    if (const Entry* e = byName(status->name)) switchTo(*e);
    status->done = true;
  }
}

}  // namespace engine
