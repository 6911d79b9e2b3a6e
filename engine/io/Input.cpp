/*
 * Collects input in queues and, at the start of a frame, swaps them in and replays them in order
 * to update the held state. Whatever is queued later waits for the next beginFrame.
 */
#include "engine/io/Input.h"

#include <algorithm>

namespace engine {
namespace {
bool contains(const std::vector<std::string>& v, std::string_view k) {
  return std::find(v.begin(), v.end(), k) != v.end();
}
}  // namespace

void Input::queueKey(std::string key, bool down) {
  if (down) queuedText_.push_back({TextEvent::Kind::Key, key});
  queuedKeys_.push_back({std::move(key), down});
}

void Input::beginFrame() {
  framePointer_.swap(queuedPointer_);
  queuedPointer_.clear();
  frameText_.swap(queuedText_);
  queuedText_.clear();
  wentDown_.clear();
  for (auto& k : queuedKeys_) {
    if (k.down) {
      if (!contains(held_, k.key)) held_.push_back(k.key);
      // Recorded even if the key is already held or is released later in the same batch, so a
      // quick tap is still seen.
      wentDown_.push_back(k.key);
    } else {
      held_.erase(std::remove(held_.begin(), held_.end(), k.key), held_.end());
    }
  }
  queuedKeys_.clear();
  pointerWentDown_ = false;
  for (const auto& e : framePointer_) {
    pointer_ = e.screen;
    // A press and release within one frame leaves pointerWentDown_ true and pointerHeld_ false.
    if (e.phase == PointerEvent::Phase::Down) pointerHeld_ = pointerWentDown_ = true;
    if (e.phase == PointerEvent::Phase::Up) pointerHeld_ = false;
  }
}

bool Input::keyWentDown(std::string_view key) const { return contains(wentDown_, key); }
bool Input::keyHeld(std::string_view key) const { return contains(held_, key); }

}  // namespace engine
