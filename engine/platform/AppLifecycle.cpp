#include "engine/platform/AppLifecycle.h"

namespace engine {

void AppLifecycle::report(bool paused) {
  if (paused == reported_) return;
  reported_ = paused;
  queued_.push_back(paused);
}

void AppLifecycle::deliver() {
  if (queued_.empty()) return;
  // A handler may report again (a test, say); that report waits for the next frame.
  std::vector<bool> changes;
  changes.swap(queued_);
  for (bool paused : changes) {
    delivered_ = paused;
    pauseChanged.raise(paused);
  }
}

}  // namespace engine
