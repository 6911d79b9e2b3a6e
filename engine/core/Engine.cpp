/*
 * Builds the services, drives the frame and runs the life of every component. Objects own their
 * components; the lists here hold bare pointers in creation order. Object::attach passes a new
 * component to registerComponent, then runCreated, runStarts and the two loops in step call its
 * hooks in turn. Destruction is put off: queueDestroy collects objects, and destroyTree runs their
 * destroyed hooks and sets their list entries to null. Only compactComponents, at the end of step,
 * closes those gaps, so an index stays valid while a loop is running.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <functional>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/io/Input.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/TestStore.h"
#include "engine/platform/UnfilledAdService.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// Members are initialised in the order the header declares them, not in the order of this list.
// EventSystem and SceneManager receive the engine while it is still being built, so they must stay
// declared after the services.
Engine::Engine(EngineConfig config)
    : random_(config.seed),
      screen_(config.screenSize),
      input_(std::make_unique<Input>()),
      prefs_(std::make_unique<Prefs>(config.prefsFile)),
      resources_(std::make_unique<Resources>(config.assetRoot)),
      settings_(std::make_unique<Settings>(config.settingsFile.empty() ? config.assetRoot / "settings.toml"
                                                                       : config.settingsFile)),
      audio_(config.audio ? std::move(config.audio) : std::make_unique<SilentAudio>()),
      ads_(config.ads ? std::move(config.ads) : std::make_unique<UnfilledAdService>()),
      purchases_(config.purchases ? std::move(config.purchases) : std::make_unique<TestStore>()),
      analytics_(config.analytics ? std::move(config.analytics) : std::make_unique<LocalAnalytics>()),
      http_(config.http ? std::move(config.http) : std::make_unique<CurlHttpClient>()),
      events_(std::make_unique<EventSystem>(*this)),
      pipeline_(std::make_unique<RenderPipeline>()),
      scenes_(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
  // Scenes go first, while every service their components may call in destroyed() still exists.
  if (scenes_->active()) destroyScene(*scenes_->active());
  // The survivors' destroyed hooks run after those of the loaded scene, and still before any
  // member of the engine is freed.
  destroyScene(scenes_->survivors());
}

void Engine::step(float seconds) {
  time_.advance(seconds);
  routines_.setClock(time_.time(), time_.realtime(), time_.frameCount());
  input_->beginFrame();
  events_->process();
  lifecycle_.deliver();
  ads_->update(time_.unscaledDeltaTime());
  purchases_->update(time_.unscaledDeltaTime());
  http_->update();
  runStarts();

  // The count is fixed before the loop, so a component added by an update hook waits for the next
  // frame, where runStarts reaches it first. Entries are read by index because adding a component
  // may move the vector's storage.
  const size_t n = updaters_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updaters_[i];
    if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
    c->update();
    // A component that does not override the hook is called once and then leaves this list for
    // good. It stays in components_, so lookups still find it.
    if (c->plainUpdate_ && updaters_[i] == c) {
      updaters_[i] = nullptr;
      componentsDirty_ = true;
    }
  }
  routines_.resumeDue(time_.time(), time_.realtime(), time_.frameCount());
  const size_t m = lateUpdaters_.size();
  for (size_t i = 0; i < m; ++i) {
    Component* c = lateUpdaters_[i];
    if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
    c->lateUpdate();
    if (c->plainLateUpdate_ && lateUpdaters_[i] == c) {
      lateUpdaters_[i] = nullptr;
      componentsDirty_ = true;
    }
  }
  audio_->update(time_.deltaTime());
  destroyQueued();
  scenes_->endOfFrame();
  // Compaction comes last because the loops above, destroyQueued and a scene load can all leave
  // null entries behind.
  if (componentsDirty_) compactComponents();
}

// Records the component's position in each list, so that destroyTree can clear its entries without
// searching. Outside a build the created hook runs before this returns; inside one it waits for
// the outermost endBuild.
void Engine::registerComponent(Component* c) {
  c->slot_ = components_.size();
  components_.push_back(c);
  c->updateSlot_ = updaters_.size();
  updaters_.push_back(c);
  c->lateSlot_ = lateUpdaters_.size();
  lateUpdaters_.push_back(c);
  awaitingCreated_.push_back(c);
  awaitingStart_.push_back(c);
  startsDirty_ = true;
  if (building_ == 0) runCreated();
}

void Engine::endBuild() {
  if (--building_ == 0) runCreated();
}

void Engine::runCreated() {
  // Hooks may add components; those join the end of the list and run in this same pass.
  for (size_t i = 0; i < awaitingCreated_.size(); ++i) {
    Component* c = awaitingCreated_[i];
    if (!c || c->createdDone_) continue;
    // Set before the call because a hook that adds a component re-enters this method through
    // registerComponent. With A and B waiting, if A's hook adds C, the inner pass skips A, runs B
    // and C and clears the list; the outer loop then finds it empty and ends.
    c->createdDone_ = true;
    c->created();
  }
  awaitingCreated_.clear();
}

void Engine::runStarts() {
  // Components that wait for their object to become active are looked at again only once something
  // may have become active or a component was added.
  if (!startsDirty_) return;
  // Cleared before the hooks run, so that a start hook that activates an object or adds a
  // component sets it again for the next frame.
  startsDirty_ = false;
  // After the swap below this vector still holds the previous waiting list, whose pointers may
  // have died since; it must be emptied before use.
  startLater_.clear();
  // The size is read afresh each time round, so a component added by a start hook is considered in
  // this same pass.
  for (size_t i = 0; i < awaitingStart_.size(); ++i) {
    Component* c = awaitingStart_[i];
    if (!c) continue;
    if (!c->createdDone_ || !c->isActiveAndEnabled()) {
      startLater_.push_back(c);
      continue;
    }
    c->started_ = true;
    c->start();
  }
  awaitingStart_.swap(startLater_);
}

void Engine::queueDestroy(Object* o) { destroyQueue_.push_back(o); }

void Engine::destroyQueued() {
  // Destroyed hooks may destroy further objects; the loop repeats until a round adds none.
  while (!destroyQueue_.empty()) {
    // Only the outermost objects are taken apart; their descendants go with them. Nothing is freed
    // until this list is made, so every pointer in the queue is still good here.
    std::vector<Object*> tops;
    for (Object* o : destroyQueue_) {
      bool covered = false;
      // A pending ancestor takes this object along. With a child and its parent both queued, only
      // the parent enters the list, so the child is not freed twice.
      for (const Object* p = o->parent(); p && !covered; p = p->parent()) covered = p->destroyPending();
      if (!covered && std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
    }
    // Emptied before the hooks run, so that what they queue is kept for the next round.
    destroyQueue_.clear();
    for (Object* o : tops) {
      destroyTree(*o);
      if (Object* p = o->parent()) {
        auto& sib = p->children_;
        // Erasing the owning pointer frees the object and its whole subtree, so o must not be used
        // afterwards.
        sib.erase(std::find_if(sib.begin(), sib.end(), [&](const auto& c) { return c.get() == o; }));
      } else {
        o->scene_->takeRoot(*o);  // the returned owner frees it here
      }
    }
  }
}

void Engine::destroyScene(Scene& scene) {
  // Objects of this scene that were queued this frame go with it; drop them from the queue while
  // their pointers are still good.
  destroyQueue_.erase(
      std::remove_if(destroyQueue_.begin(), destroyQueue_.end(), [&](Object* o) { return &o->scene() == &scene; }),
      destroyQueue_.end());
  // All roots are marked before the first hook runs, so a hook that searches by path or tag no
  // longer finds this scene's objects, and destroy() on one of its roots does nothing.
  for (const auto& r : scene.roots()) r->destroyPending_ = true;
  for (const auto& r : scene.roots()) destroyTree(*r);
  // Memory is released only here, after every tree has run its hooks, so a hook can still reach
  // objects in a tree already taken apart.
  scene.roots_.clear();
}

// Runs the destroyed hooks, children before their parent, and removes every pointer the engine's
// component lists hold to the tree. It frees nothing; the caller drops the owning pointer
// afterwards.
void Engine::destroyTree(Object& o) {
  o.destroyPending_ = true;
  for (auto& ch : o.children_) destroyTree(*ch);
  routines_.stopOwnedBy(&o);
  for (auto& c : o.components_) {
    // A component whose created hook never ran gets no destroyed hook either.
    if (c->createdDone_) c->destroyed();
    components_[c->slot_] = nullptr;
    // The slot may be out of date: a component that left this list keeps its old number, and after
    // compaction another component may stand there or the list may be shorter. Hence the range and
    // identity tests. components_ needs neither, because entries leave it only through this
    // method.
    if (c->updateSlot_ < updaters_.size() && updaters_[c->updateSlot_] == c.get()) updaters_[c->updateSlot_] = nullptr;
    if (c->lateSlot_ < lateUpdaters_.size() && lateUpdaters_[c->lateSlot_] == c.get())
      lateUpdaters_[c->lateSlot_] = nullptr;
    std::replace(awaitingCreated_.begin(), awaitingCreated_.end(), c.get(), static_cast<Component*>(nullptr));
    std::replace(awaitingStart_.begin(), awaitingStart_.end(), c.get(), static_cast<Component*>(nullptr));
  }
  componentsDirty_ = true;
  // Event handlers bound to this object expire here, after its own destroyed hooks have run.
  o.lifetime_.reset();
}

namespace {
// Drops the gaps of a component list, keeping the order and each component's slot in it.
void compact(std::vector<Component*>& list, size_t Component::*slot) {
  // Writes in place, since out never passes the read position. For example [A, null, B] becomes
  // [A, B], and B's slot changes from 2 to 1.
  size_t out = 0;
  for (Component* c : list) {
    if (!c) continue;
    c->*slot = out;
    list[out++] = c;
  }
  list.resize(out);
}
}  // namespace

void Engine::compactComponents() {
  compact(components_, &Component::slot_);
  compact(updaters_, &Component::updateSlot_);
  compact(lateUpdaters_, &Component::lateSlot_);
  componentsDirty_ = false;
}

Object& Engine::instantiate(const Object& original, Object* parent) {
  // Holds back the created hooks until every component is attached and its references are
  // remapped.
  beginBuild();
  CloneContext ctx;
  std::vector<std::pair<const Object*, std::unique_ptr<Component>>> pendingComponents;

  // Build the object tree first, then attach the copied components, so that a component's attached()
  // hook sees its object's final place; references are remapped once every copy exists.
  std::function<Object&(const Object&, Object*)> copyTree = [&](const Object& from, Object* under) -> Object& {
    // Without a parent the copy becomes a root of the loaded scene, so a scene must be active.
    Object& to = under ? under->createChild(from.name()) : scenes_->active()->create(from.name());
    ctx.objects_.emplace_back(&from, &to);
    to.setTag(from.tag());
    to.setActive(from.activeSelf());
    to.transform_.localPosition_ = from.transform_.localPosition_;
    to.transform_.localRotation_ = from.transform_.localRotation_;
    to.transform_.localScale_ = from.transform_.localScale_;
    for (const auto& c : from.components()) {
      auto copy = c->clone();
      if (!copy) {
        Log::error("'{}' has a component that cannot be copied; the copy goes without it", from.path());
        continue;
      }
      ctx.components_.emplace_back(c.get(), copy.get());
      // The copy belongs to no object until attach() sets its new one below.
      copy->object_ = nullptr;
      pendingComponents.emplace_back(&to, std::move(copy));
    }
    for (const auto& ch : from.children_) copyTree(*ch, &to);
    return to;
  };
  Object& root = copyTree(original, parent);
  for (auto& [obj, comp] : pendingComponents) const_cast<Object*>(obj)->attach(std::move(comp));
  for (const auto& [from, to] : ctx.components_) to->remap(ctx);
  endBuild();
  return root;
}

Object* CloneContext::map(Object* o) const {
  // An object outside the copied tree maps to itself, so a copied reference to it still points to
  // the shared original.
  for (const auto& [from, to] : objects_)
    if (from == o) return to;
  return o;
}

Object* Engine::find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // For "a/b/c" the root name is "a" and the rest "b/c". Without a slash the rest is empty and
  // Object::find returns the root itself. If several roots share the name, the next is tried when
  // one lacks the rest.
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (Scene* s : {scenes_->active(), &scenes_->survivors()}) {
    if (!s) continue;
    for (const auto& r : s->roots()) {
      if (r->name() != first || r->destroyPending()) continue;
      if (Object* o = r->find(rest)) return o;
    }
  }
  return nullptr;
}

std::vector<Object*> Engine::roots() const {
  std::vector<Object*> out;
  for (const auto& r : scenes_->survivors().roots()) out.push_back(r.get());
  if (scenes_->active())
    for (const auto& r : scenes_->active()->roots()) out.push_back(r.get());
  return out;
}

namespace {
void collectTagged(Object& o, std::string_view tag, std::vector<Object*>& out) {
  // A pending object hides its whole subtree, though its descendants carry no mark yet.
  if (o.destroyPending()) return;
  if (o.tag() == tag) out.push_back(&o);
  for (size_t i = 0; i < o.childCount(); ++i) collectTagged(*o.child(i), tag, out);
}
}  // namespace

std::vector<Object*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  // The loaded scene first, so that a scene's own tagged object wins over a survivor's.
  if (scenes_->active())
    for (const auto& r : scenes_->active()->roots()) collectTagged(*r, tag, out);
  for (const auto& r : scenes_->survivors().roots()) collectTagged(*r, tag, out);
  return out;
}

Object* Engine::findWithTag(std::string_view tag) const {
  auto all = findAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

Component* Engine::findInspectable(std::string_view name) const {
  for (Component* c : components_)
    if (c && !c->object().destroyPending() && c->typeName() == name) return c;
  return nullptr;
}

}  // namespace engine
